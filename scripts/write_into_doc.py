#!/usr/bin/env python3
"""Writes a run's figures into a doc, between the doc's marks: write_into_doc.py DOC RUN < TEXT

The doc holds two lines that name the run, for example for RUN "make bench":
    <!-- make bench writes what follows, up to the end mark: edit nothing here by hand -->
    <!-- end of what make bench writes -->
and everything between them is replaced by the text read from standard input. The doc is
written beside itself and renamed into place, so that a run cut off leaves it whole.
"""
import os
import sys


def main():
    if len(sys.argv) != 3:
        print("usage: write_into_doc.py DOC RUN < TEXT", file=sys.stderr)
        return 2
    doc, run = sys.argv[1:]
    begin = f"<!-- {run} writes what follows, up to the end mark: edit nothing here by hand -->"
    end = f"<!-- end of what {run} writes -->"
    with open(doc, encoding="utf-8") as file:
        lines = file.read().split("\n")
    if lines.count(begin) != 1 or lines.count(end) != 1 or lines.index(begin) > lines.index(end):
        print(f"write_into_doc.py: {doc} holds no single pair of the marks of {run}:\n"
              f"{begin}\n{end}", file=sys.stderr)
        return 1
    text = sys.stdin.read().strip("\n")
    lines[lines.index(begin) + 1:lines.index(end)] = ["", text, ""]
    partial = f"{doc}.partial"
    with open(partial, "w", encoding="utf-8") as file:
        file.write("\n".join(lines))
    os.replace(partial, doc)
    return 0


if __name__ == "__main__":
    sys.exit(main())
