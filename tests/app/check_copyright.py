"""The package's copyright file is machine-readable (DEP-5): it parses
strictly, every licence it names has its text, and every Files pattern still
matches a file of the source tree, so that no credit points at nothing.

Usage: check_copyright.py <copyright file> <source tree>"""
import fnmatch
import os
import re
import sys

from debian import copyright


def tree_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(".") and not d.startswith("build")]
        for name in files:
            yield os.path.relpath(os.path.join(folder, name), root)


def main(path, root):
    with open(path, encoding="utf-8") as f:
        parsed = copyright.Copyright(f, strict=True)
    problems = []
    texts = {p.license.synopsis for p in parsed.all_license_paragraphs() if p.license.text}
    files = list(tree_files(root))
    for paragraph in parsed.all_files_paragraphs():
        if not paragraph.copyright:
            problems.append(f"{paragraph.files}: no Copyright")
        for name in re.split(r"\s+(?:and|or)\s+", paragraph.license.synopsis):
            if name not in texts and not paragraph.license.text:
                problems.append(f"{paragraph.files}: licence {name} has no text")
        for pattern in paragraph.files:
            if not any(fnmatch.fnmatchcase(f, pattern) for f in files):
                problems.append(f"Files pattern {pattern} matches nothing in the tree")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
