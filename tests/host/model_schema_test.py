#!/usr/bin/env python3
"""docs/model-schema.json against the model files and the command's reader:

- the schema is a valid draft-07 schema;
- every examples/*.toml and the complete example of docs/model-format.md
  conform to it, and the command reads them; that example and the README's
  quick start are examples/us_soft_clay.toml;
- on a table of wrong documents, the schema and the command's reader both
  refuse each one (and both accept the right document they come from, and
  that document with a custom monopile layer).
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import tomllib

import jsonschema

# The right document every wrong one is made from (shared with the C++ reader's test).
BASE = (pathlib.Path(__file__).resolve().parents[2] / "tests" / "data" / "model_base.toml").read_text()

# (name, text replaced in BASE, replacement)
WRONG = [
    ("unknown top-level key", 'title = "Base"', 'colour = "red"'),
    ("misspelt option key", "max_iterations = 100", "max_iteration = 100"),
    ("unknown unit system", 'units = "uscs"', 'units = "metric"'),
    ("misspelt soil model", '"soft_clay"', '"soft_clai"'),
    ("key of another soil model", "epsilon_50 = 0.02", "epsilon_50 = 0.02\nfriction_angle = 30.0"),
    ("string for a number", "cohesion = [400.0, 650.0]", 'cohesion = "400"'),
    ("pair of three", "cohesion = [400.0, 650.0]", "cohesion = [1.0, 2.0, 3.0]"),
    ("iteration limit below 30", "max_iterations = 100", "max_iterations = 20"),
    ("increments above 500", "max_iterations = 100", "increments = 600"),
    ("missing section length", "length = 40.0\n", ""),
    ("no section", BASE[BASE.index("[[sections]]"):BASE.index("[[layers]]")], ""),
    ("five description lines", 'title = "Base"', 'description = ["a", "b", "c", "d", "e"]'),
    ("bars on a circle given one by one", "cover = 3.0", "cover = 3.0\nbars = []"),
    ("condition of another load type", "moment = 0.0", "slope = 0.0"),
    ("real for an integer", "positions = 12", "positions = 12.5"),
    ("title over 256 characters", 'title = "Base"', 'title = "' + "x" * 257 + '"'),
    ("misspelt interaction code", "max_iterations = 100", 'interaction_diagram = "aci-318"'),
    ("boolean as a word", "max_iterations = 100", 'use_lrfd = "no"'),
    ("misspelt field test", '"soft_clay"\ntop = 0.0\nbottom = 20.0\neffective_unit_weight = 110.0\n'
     'cohesion = [400.0, 650.0]\nepsilon_50 = 0.02',
     '"piedmont_residual_soil"\ntop = 0.0\nbottom = 20.0\neffective_unit_weight = 110.0\nfield_test = "stp"\n'
     'spt_n60 = 10.0\ncone_tip_resistance = 0.0\ndilatometer_modulus = 0.0\npressuremeter_modulus = 0.0'),
]


SOFT_CLAY = ('"soft_clay"\ntop = 0.0\nbottom = 20.0\neffective_unit_weight = 110.0\n'
             'cohesion = [400.0, 650.0]\nepsilon_50 = 0.02')


def pisa_custom(form_of_p_n="linear"):
    """A pisa_custom layer in place of the soft clay: every rule linear but one."""
    rules = ""
    for reaction in ("p", "m", "base_shear", "base_moment"):
        rules += f"\n[layers.parameters.{reaction}]\n"
        for parameter in ("x_u", "n", "k", "y_u"):
            form = form_of_p_n if (reaction, parameter) == ("p", "n") else "linear"
            rules += f'{parameter} = {{ form = "{form}", variable = "z_over_d", p1 = 1.0 }}\n'
    return ('"pisa_custom"\ntop = 0.0\nbottom = 20.0\neffective_unit_weight = 110.0\n'
            'cohesion = 400.0\nshear_modulus = 1e6\n\n[layers.parameters]\nnormalisation = "clay"\n' + rules)


WRONG += [
    ("pisa sand without its relative density", SOFT_CLAY,
     '"pisa_sand"\ntop = 0.0\nbottom = 20.0\neffective_unit_weight = 110.0\nshear_modulus = 1e6'),
    ("pisa clay with a key of sand", SOFT_CLAY,
     '"pisa_clay"\ntop = 0.0\nbottom = 20.0\neffective_unit_weight = 110.0\ncohesion = 400.0\n'
     'shear_modulus = 1e6\nrelative_density = 70.0'),
    ("pisa custom without its parameters", SOFT_CLAY, pisa_custom().split("\n\n[layers.parameters]")[0]),
    ("pisa custom with an unknown form", SOFT_CLAY, pisa_custom("quadratic")),
]


def reader_accepts(ormyx, text, folder, name):
    path = folder / (name + ".toml")
    path.write_text(text)
    r = subprocess.run([ormyx, "convert", str(path), "-o", str(folder / (name + ".inp"))],
                       capture_output=True, text=True)
    return r.returncode == 0, r.stderr.strip()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--ormyx", required=True)
    ap.add_argument("--source", required=True)
    args = ap.parse_args()
    source = pathlib.Path(args.source)
    schema = json.loads((source / "docs" / "model-schema.json").read_text())
    jsonschema.Draft7Validator.check_schema(schema)
    validator = jsonschema.Draft7Validator(schema)
    faults = []

    documents = {p.name: p.read_text() for p in sorted((source / "examples").glob("*.toml"))}
    doc = (source / "docs" / "model-format.md").read_text()
    complete = [b for b in re.findall(r"```toml\n(.*?)```", doc, re.S) if b.startswith("units")]
    documents.update({"model-format.md complete example": b for b in complete})
    # The complete example of the page is the converter's output for us_soft_clay.
    if complete != [(source / "examples" / "us_soft_clay.toml").read_text()]:
        faults.append("the complete example of docs/model-format.md is not examples/us_soft_clay.toml")
    # So is the quick start's example in the README.
    readme = re.findall(r"```toml\n(.*?)```", (source / "README.md").read_text(), re.S)
    if readme != [(source / "examples" / "us_soft_clay.toml").read_text()]:
        faults.append("the TOML of the README's quick start is not examples/us_soft_clay.toml")
    documents["base document"] = BASE
    documents["base document with a pisa_custom layer"] = BASE.replace(SOFT_CLAY, pisa_custom(), 1)
    if len(documents) < 3:
        faults.append("too few documents found")
    with tempfile.TemporaryDirectory(prefix="ormyx-schema-") as tmp:
        folder = pathlib.Path(tmp)
        for i, (name, text) in enumerate(documents.items()):
            errors = list(validator.iter_errors(tomllib.loads(text)))
            if errors:
                faults.append(f"{name}: the schema refuses it: {errors[0].message[:200]}")
            ok, why = reader_accepts(args.ormyx, text, folder, f"good{i}")
            if not ok:
                faults.append(f"{name}: the reader refuses it: {why}")
        for i, (name, old, new) in enumerate(WRONG):
            if old not in BASE:
                faults.append(f"{name}: the case does not apply to the base document")
                continue
            text = BASE.replace(old, new, 1)
            schema_refuses = bool(list(validator.iter_errors(tomllib.loads(text))))
            ok, why = reader_accepts(args.ormyx, text, folder, f"wrong{i}")
            status = "ok" if schema_refuses and not ok else "FAILED"
            print(f"{status:6} {name}: {why}")
            if status != "ok":
                faults.append(f"{name}: schema refuses: {schema_refuses}, reader refuses: {not ok}")
    for f in faults:
        print("FAULT  " + f)
    print(f"{len(documents)} documents valid, {len(WRONG)} wrong documents")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
