#!/usr/bin/env python3
"""Packs a folder into an asset bundle for the read-only data folder (assets/StreamingAssets).

A bundle named N is two files: the archive N (the 8 bytes "CABNDL01" followed by every file's
bytes) and its manifest N.manifest, a JSON object listing each asset's name, offset and size with
the archive's length and CRC-32. The game reads them with framework::AssetBundle.

Every regular file below SOURCE becomes the asset PREFIX + its path relative to SOURCE, so with
the default prefix "Assets/Resources/" the file SOURCE/Graphics/Menu/play.svg is found by the
game as "Graphics/Menu/play". Hidden files and symbolic links are left out. Output is
reproducible: files are packed in the order of their names.

    tools/make_bundle.py assets/bundle-sources/menu assets/StreamingAssets
    tools/make_bundle.py SOURCE OUTPUT_DIR --name menu --prefix Assets/Resources/
"""

import argparse
import json
import os
import sys
import zlib

MAGIC = b"CABNDL01"
FORMAT = "count-along-bundle"
VERSION = 1


def is_safe_name(name, single_segment=False):
    """The rule the game applies: a relative "/"-separated path that cannot leave its folder."""
    if not name or len(name) > 1024 or name.startswith("/"):
        return False
    if any(ord(c) < 0x20 or ord(c) == 0x7F or c in "\\:" for c in name):
        return False
    segments = name.split("/")
    if single_segment and len(segments) != 1:
        return False
    return all(segment not in ("", ".", "..") for segment in segments)


def collect_files(source):
    """(relative posix path, absolute path) of every packed file, in name order."""
    found = []
    for folder, folders, files in os.walk(source):
        folders[:] = sorted(d for d in folders
                            if not d.startswith(".") and not os.path.islink(os.path.join(folder, d)))
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.startswith(".") or os.path.islink(path) or not os.path.isfile(path):
                continue
            found.append((os.path.relpath(path, source).replace(os.sep, "/"), path))
    return sorted(found)


def build(source, prefix):
    """The archive bytes and the manifest's asset list."""
    archive = bytearray(MAGIC)
    assets = []
    seen = set()
    for relative, path in collect_files(source):
        name = prefix + relative
        if not is_safe_name(name):
            raise ValueError(f"'{name}' is not a safe asset name")
        if name.lower() in seen:
            raise ValueError(f"'{name}' differs from another asset only in case")
        seen.add(name.lower())
        with open(path, "rb") as stream:
            data = stream.read()
        assets.append({"name": name, "offset": len(archive), "size": len(data)})
        archive += data
    return bytes(archive), assets


def write_atomically(path, data):
    temporary = path + ".tmp"
    with open(temporary, "wb") as stream:
        stream.write(data)
        stream.flush()
        os.fsync(stream.fileno())
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("source", help="the folder to pack")
    parser.add_argument("output", help="the folder that receives NAME and NAME.manifest")
    parser.add_argument("--name", help="the bundle's name (default: the source folder's name)")
    parser.add_argument("--prefix", default="Assets/Resources/",
                        help="put before every asset's relative path (default: %(default)s)")
    arguments = parser.parse_args()

    if not os.path.isdir(arguments.source):
        sys.exit(f"make_bundle: '{arguments.source}' is not a folder")
    name = arguments.name or os.path.basename(os.path.normpath(arguments.source))
    if not is_safe_name(name, single_segment=True) or name.endswith(".manifest"):
        sys.exit(f"make_bundle: '{name}' is not a plain file name for a bundle")
    prefix = arguments.prefix
    if prefix and not prefix.endswith("/"):
        prefix += "/"
    try:
        archive, assets = build(arguments.source, prefix)
    except (OSError, ValueError) as error:
        sys.exit(f"make_bundle: {error}")

    manifest = {
        "format": FORMAT,
        "version": VERSION,
        "bundle": name,
        "archiveSize": len(archive),
        "crc32": zlib.crc32(archive) & 0xFFFFFFFF,
        "assets": assets,
    }
    os.makedirs(arguments.output, exist_ok=True)
    archive_path = os.path.join(arguments.output, name)
    write_atomically(archive_path, archive)
    write_atomically(archive_path + ".manifest", (json.dumps(manifest, indent=2) + "\n").encode())
    print(f"make_bundle: {name}: {len(assets)} assets, {len(archive)} bytes")


if __name__ == "__main__":
    main()
