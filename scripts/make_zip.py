#!/usr/bin/env python3
"""Writes a zip of the files of a folder that is the same, byte for byte, whenever the files are:
make_zip.py ZIP FOLDER. The entries are sorted by name, each with the time of SOURCE_DATE_EPOCH
(UTC), the same attributes and the same compression."""
import os
import sys
import time
import zipfile


def main():
    archive, folder = sys.argv[1], sys.argv[2]
    stamp = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
    with zipfile.ZipFile(archive, "w") as out:
        for name in sorted(os.listdir(folder)):
            entry = zipfile.ZipInfo(name, date_time=max(stamp, (1980, 1, 1, 0, 0, 0)))
            entry.compress_type = zipfile.ZIP_DEFLATED
            # Made on MS-DOS terms: a plain file, the archive attribute and nothing else.
            entry.create_system = 0
            entry.external_attr = 0x20
            with open(os.path.join(folder, name), "rb") as source:
                out.writestr(entry, source.read(), compresslevel=9)


if __name__ == "__main__":
    main()
