#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
"""Checks a SCORM 1.2 package (a zip, or a folder) as an LMS reads it: the
manifest at the root is well-formed XML of schema version 1.2 with one
organization, one item and one SCO resource whose launch file is in the
package; every file it lists is there, and every file there is listed.

    python3 tests/release/check_scorm_package.py PACKAGE
"""
import os
import sys
import zipfile
import xml.etree.ElementTree as ElementTree

CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"


def contents(package):
    """The manifest's text and every other file's path in the package."""
    if os.path.isdir(package):
        paths = []
        for root, _, names in os.walk(package):
            for name in names:
                paths.append(os.path.relpath(os.path.join(root, name), package).replace(os.sep, "/"))
        with open(os.path.join(package, "imsmanifest.xml"), "rb") as manifest:
            text = manifest.read()
    else:
        with zipfile.ZipFile(package) as archive:
            paths = [name for name in archive.namelist() if not name.endswith("/")]
            text = archive.read("imsmanifest.xml")
    return text, {path for path in paths if path != "imsmanifest.xml"}


def problems_of(package):
    try:
        text, present = contents(package)
    except (KeyError, FileNotFoundError):
        return ["no imsmanifest.xml at the package's root"]
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        return [f"imsmanifest.xml is not well-formed: {error}"]
    problems = []
    if root.tag != CP + "manifest":
        problems.append(f"the root element is {root.tag}, not an IMS content package's manifest")
    if root.findtext(f"{CP}metadata/{CP}schemaversion", "").strip() != "1.2":
        problems.append("the schema version is not 1.2")
    organizations = root.findall(f"{CP}organizations/{CP}organization")
    items = root.findall(f"{CP}organizations/{CP}organization/{CP}item")
    resources = root.findall(f"{CP}resources/{CP}resource")
    if len(organizations) != 1 or len(items) != 1 or len(resources) != 1:
        problems.append(f"{len(organizations)} organizations, {len(items)} items and "
                        f"{len(resources)} resources, not one of each")
        return problems
    resource = resources[0]
    if items[0].get("identifierref") != resource.get("identifier"):
        problems.append("the item does not name the resource")
    if resource.get(ADLCP + "scormtype") != "sco":
        problems.append("the resource is not a SCO")
    listed = {entry.get("href") for entry in resource.findall(f"{CP}file")}
    launch = resource.get("href", "")
    if launch.split("?")[0] not in present:
        problems.append(f"the launch file {launch!r} is not in the package")
    for path in sorted(listed - present):
        problems.append(f"listed but missing: {path}")
    for path in sorted(present - listed):
        problems.append(f"in the package but not listed: {path}")
    return problems


def main(arguments):
    if len(arguments) != 1:
        print("usage: check_scorm_package.py PACKAGE", file=sys.stderr)
        return 2
    problems = problems_of(arguments[0])
    for problem in problems:
        print(f"{arguments[0]}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
