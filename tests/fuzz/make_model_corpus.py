#!/usr/bin/env python3
"""Build the model-file fuzzer's seed corpus: every examples/*.toml and every
TOML block of docs/model-format.md. Files are named by the SHA-1 of their
contents.

usage: make_model_corpus.py SOURCE_DIR OUT_DIR
"""
import hashlib
import pathlib
import re
import sys


def seeds(src):
    for p in sorted(src.glob("examples/*.toml")):
        yield p.read_bytes()
    doc = (src / "docs" / "model-format.md").read_text()
    for block in re.findall(r"```toml\n(.*?)```", doc, re.S):
        yield block.encode()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    src, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    new = 0
    for data in seeds(src):
        f = out / hashlib.sha1(data).hexdigest()
        if not f.exists():
            f.write_bytes(data)
            new += 1
    print(f"{new} new seeds in {out} ({len(list(out.iterdir()))} in all)")


if __name__ == "__main__":
    main()
