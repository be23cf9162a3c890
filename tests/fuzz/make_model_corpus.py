#!/usr/bin/env python3
"""Build the model-file fuzzer's seed corpus: every examples/*.toml and every
TOML block of docs/model-format.md. Files are named by the SHA-1 of their
contents.

usage: make_model_corpus.py SOURCE_DIR OUT_DIR
"""
import re

from make_corpus import write_corpus


def seeds(src):
    for p in sorted(src.glob("examples/*.toml")):
        yield p.read_bytes()
    doc = (src / "docs" / "model-format.md").read_text()
    for block in re.findall(r"```toml\n(.*?)```", doc, re.S):
        yield block.encode()


if __name__ == "__main__":
    write_corpus(seeds, __doc__)
