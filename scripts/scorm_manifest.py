#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
"""Writes the SCORM 1.2 manifest of the page's folder: one organization, one
item, one resource (the page, a SCO) listing every file of the folder.

    python3 scripts/scorm_manifest.py FOLDER VERSION   (writes FOLDER/imsmanifest.xml)
"""
import os
import sys
from xml.sax.saxutils import quoteattr, escape

LAUNCH = "index.html"


def files_of(folder):
    """Every file below `folder`, as a sorted list of paths with '/'."""
    found = []
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
            if path != "imsmanifest.xml":
                found.append(path)
    return sorted(found)


def manifest(version, files):
    listed = "\n".join(f"      <file href={quoteattr(path)}/>" for path in files)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier={quoteattr("velmora-" + version)} version="1.2"
  xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
  xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
  xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
  xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="velmora">
    <organization identifier="velmora">
      <title>Velmora {escape(version)}</title>
      <item identifier="velmora-esercizi" identifierref="velmora-pagina" isvisible="true">
        <title>Velmora: complemento a 2, con gli esercizi corretti</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="velmora-pagina" type="webcontent" adlcp:scormtype="sco" href="{LAUNCH}">
{listed}
    </resource>
  </resources>
</manifest>
"""


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    folder, version = arguments
    files = files_of(folder)
    if LAUNCH not in files:
        print(f"scorm_manifest: no {LAUNCH} in {folder}", file=sys.stderr)
        return 1
    with open(os.path.join(folder, "imsmanifest.xml"), "w", encoding="utf-8", newline="\n") as out:
        out.write(manifest(version, files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
