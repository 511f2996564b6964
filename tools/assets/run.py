#!/usr/bin/python3
"""Runs one asset generator: run.py GROUP ASSET_ROOT DEFAULT_DATA_DIR.

Stops with a clear message when Debian's Pillow is missing, before any generator starts.
"""
import importlib
import inspect
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)


def main():
    if len(sys.argv) != 4:
        sys.stderr.write("usage: run.py GROUP ASSET_ROOT DEFAULT_DATA_DIR\n")
        return 2
    group, root, data = sys.argv[1:]
    try:
        import PIL  # noqa: F401
    except ImportError:
        sys.stderr.write("error: the asset generators need Pillow for /usr/bin/python3: "
                         "install the Debian package 'python3-pil'\n")
        return 2
    os.makedirs(root, exist_ok=True)
    module = importlib.import_module("gen_" + group)
    if len(inspect.signature(module.main).parameters) >= 2:
        module.main(root, data)
    else:
        module.main(root)
    return 0


if __name__ == "__main__":
    sys.exit(main())
