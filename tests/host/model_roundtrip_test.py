#!/usr/bin/env python3
"""Round trips of every input under examples/ and tests/data through the model
file format, end to end with the built command:

- inp -> toml -> inp gives a run whose report, plot, run-message and
  moment-curvature files equal those of the original input, byte for byte
  (the date and folder lines aside);
- the model file run directly (ormyx FILE.toml) gives the same files (its
  input-name line aside);
- toml -> inp -> toml gives the same document;
- examples/NAME.toml is the converter's output for examples/NAME.inp;

and the command's handling of model files: exit codes and the place of an
error, for conversion and for a run.
"""
import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

MASKS = ("Path to file locations:", "Name of input data file:")


def masked(text, input_name_too):
    out = []
    for line in text.split(b"\n"):
        s = line.decode("latin-1")
        if "Date:  " in s and "Time:  " in s:
            out.append(b"<date and time>")
        elif MASKS[0] in s or (input_name_too and MASKS[1] in s):
            out.append(b"<masked>")
        else:
            out.append(line)
    return b"\n".join(out)


def run(ormyx, path):
    r = subprocess.run([ormyx, str(path)], capture_output=True)
    return r.returncode, r.stderr.decode()


def run_files(folder, stem):
    files = {}
    for ext in (".out", ".plt", ".msg"):
        p = folder / (stem + ext)
        files[ext] = p.read_bytes() if p.exists() else None
    mc = folder / (stem + ".mc")
    if mc.is_dir():
        for f in sorted(mc.iterdir()):
            files["mc/" + f.name] = f.read_bytes()
    return files


def compare(a, b, input_name_too):
    faults = []
    for key in sorted(set(a) | set(b)):
        x, y = a.get(key), b.get(key)
        if x is None or y is None:
            faults.append(f"{key}: only in one run")
        elif masked(x, input_name_too) != masked(y, input_name_too):
            faults.append(f"{key}: differs")
    return faults


def convert(ormyx, src, dst):
    r = subprocess.run([ormyx, "convert", str(src), "-o", str(dst)], capture_output=True)
    if r.returncode != 0:
        raise AssertionError(f"convert {src} -> {dst}: status {r.returncode}: {r.stderr.decode()}")


def check(ormyx, source, src, work):
    stem = src.stem
    a, b, c, d = (work / stem / x for x in "abcd")
    for f in (a, b, c, d):
        f.mkdir(parents=True)
    shutil.copy(src, a / src.name)
    run(ormyx, a / src.name)
    original = run_files(a, stem)
    faults = []
    convert(ormyx, a / src.name, b / (stem + ".toml"))
    convert(ormyx, b / (stem + ".toml"), c / (stem + ".inp"))
    run(ormyx, c / (stem + ".inp"))
    faults += ["inp->toml->inp " + f for f in compare(original, run_files(c, stem), False)]
    run(ormyx, b / (stem + ".toml"))
    faults += ["toml run " + f for f in compare(original, run_files(b, stem), True)]
    convert(ormyx, c / (stem + ".inp"), d / (stem + ".toml"))
    toml_text = (b / (stem + ".toml")).read_bytes()
    if (d / (stem + ".toml")).read_bytes() != toml_text:
        faults.append("toml->inp->toml: the documents differ")
    if src.parent == source / "examples":
        kept = source / "examples" / (stem + ".toml")
        if not kept.exists() or kept.read_bytes() != toml_text:
            faults.append(f"examples/{stem}.toml is not the converter's output (regenerate it)")
    return faults


def command_cases(ormyx, source, work):
    """(what, arguments, exit code, text expected on stderr or stdout)"""
    work.mkdir(parents=True)
    good = work / "good.toml"
    shutil.copy(source / "examples" / "us_soft_clay.toml", good)
    bad = work / "bad.toml"
    bad.write_text(good.read_text().replace("cohesion = [400.0, 650.0]", "cohesion = [400.0, -]"))
    wrong = work / "wrong.toml"
    wrong.write_text(good.read_text().replace("max_iterations = 300", "max_iterations = 3000"))
    inp = work / "p.inp"
    shutil.copy(source / "examples" / "us_soft_clay.inp", inp)
    cases = [
        ("convert without a file", ["convert"], 2, "no input file given"),
        ("convert onto the input", ["convert", str(good), "-o", str(good)], 2, "would replace the input"),
        ("convert help", ["convert", "-h"], 0, "ormyx convert FILE.inp|FILE.toml"),
        ("convert a file that is not TOML", ["convert", str(bad)], 1, f"{bad}:55:20: not valid TOML"),
        ("convert a rule broken", ["convert", str(wrong), "-o", str(work / "w.inp")], 1,
         f"{wrong}:20:18: options.max_iterations: the iteration limit must be 30 to 1000, not 3000"),
        ("run a rule broken", [str(wrong)], 1, f"{wrong}:20:18: options.max_iterations"),
        ("convert to the default name", ["convert", str(inp)], 0, ""),
        ("version", ["--version"], 0, " (engine version "),
    ]
    faults = []
    for what, args, code, text in cases:
        r = subprocess.run([ormyx] + args, capture_output=True, text=True)
        shown = r.stderr + r.stdout
        ok = r.returncode == code and text in shown
        print(f"{'ok' if ok else 'FAILED':6} command: {what}")
        if not ok:
            faults.append(f"{what}: status {r.returncode} (expected {code}), output {shown[:300]!r}")
    if (work / "p.toml").read_bytes() != (source / "examples" / "us_soft_clay.toml").read_bytes():
        faults.append("convert p.inp did not write p.toml, the model file of the input")
    if (work / "wrong.out").exists():
        faults.append("a model file that breaks a rule was run")
    return faults


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--ormyx", required=True)
    ap.add_argument("--source", required=True)
    args = ap.parse_args()
    source = pathlib.Path(args.source)
    inputs = sorted((source / "examples").glob("*.inp")) + sorted((source / "tests" / "data").rglob("*.inp"))
    failed = 0
    with tempfile.TemporaryDirectory(prefix="ormyx-model-") as tmp:
        for i, src in enumerate(inputs):
            work = pathlib.Path(tmp) / str(i)
            try:
                faults = check(os.path.abspath(args.ormyx), source, src, work)
            except AssertionError as e:
                faults = [str(e)]
            status = "ok" if not faults else "FAILED"
            print(f"{status:6} {src.relative_to(source)}")
            for f in faults:
                print("       " + f)
            failed += bool(faults)
        command_faults = command_cases(os.path.abspath(args.ormyx), source, pathlib.Path(tmp) / "command")
    for f in command_faults:
        print("FAULT  " + f)
    print(f"{len(inputs) - failed} of {len(inputs)} inputs round-trip")
    return 1 if failed or command_faults or not inputs else 0


if __name__ == "__main__":
    sys.exit(main())
