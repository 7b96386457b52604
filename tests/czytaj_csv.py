#!/usr/bin/env python3
"""Reads a CSV file of the results table with Python's csv module and prints
its records one per line, fields separated by tabs. Fails when the file is not
UTF-8, has a CR in a line end, or is not well-formed CSV."""

import csv
import io
import sys


def main() -> int:
    with open(sys.argv[1], "rb") as plik:
        dane = plik.read()
    if b"\r" in dane:
        print("CR in the file", file=sys.stderr)
        return 1
    if not dane.endswith(b"\n"):
        print("last line has no LF", file=sys.stderr)
        return 1
    tekst = dane.decode("utf-8", errors="strict")
    czytnik = csv.reader(io.StringIO(tekst, newline=""), strict=True)
    for rekord in czytnik:
        sys.stdout.write("\t".join(rekord) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
