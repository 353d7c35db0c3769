#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_check into fuzz/corpus/ (see fuzz_check.cpp for the input format).

Window index: the catalogue's order, category digit d and number n giving (d - 1) * 10 + n - 1.
"""
import pathlib

KEEP, EMPTY = b"", b"\xfe"


def ref(i, rest=b""):
    """Text i of the window's first arrangement, then `rest`."""
    return b"\xff" + bytes([i]) + rest


def window(name):
    return (int(name[4]) - 1) * 10 + int(name[5:]) - 1


SEEDS = {
    "form101-right": (window("Form101"), 1, []),
    "form101-small-letters": (window("Form101"), 1, [KEEP, KEEP, KEEP, b"nh3"]),
    "form208-right": (window("Form208"), 1, []),
    "form302-second-arrangement": (window("Form302"), 2, []),
    "form302-formulas-swapped": (window("Form302"), 1, [KEEP, KEEP, KEEP, ref(5), KEEP, ref(3)]),
    "form304-zero-answer": (window("Form304"), 1, []),
    "form304-zero-with-blank": (window("Form304"), 1, [KEEP, KEEP, KEEP, ref(3, b" "), KEEP, ref(5, b" ")]),
    "form406-fifth-arrangement": (window("Form406"), 5, []),
    "form406-product-twice": (window("Form406"), 1, [KEEP, KEEP, KEEP, KEEP, KEEP, ref(3)]),
    "form410-empty": (window("Form410"), 0, []),
    "form503-second-arrangement": (window("Form503"), 2, [EMPTY]),
    "form509-coefficient-one": (window("Form509"), 1, [b"1"]),
}

out = pathlib.Path(__file__).resolve().parent / "corpus"
out.mkdir(exist_ok=True)
for name, (index, base, tokens) in SEEDS.items():
    (out / name).write_bytes(bytes([index, base]) + b"|".join(tokens))
