#!/usr/bin/python3
"""Runs one asset generator: run.py GROUP ASSET_ROOT DEFAULT_DATA_DIR [--depfile FILE TARGET].

Stops with a clear message when Debian's Pillow is missing, before any generator starts. With --depfile it
writes a make-style dependency file naming TARGET and every generator source the group loaded, so the build
reruns a group only when a helper it really uses changes (the music does not wait on a font helper).
"""
import importlib
import inspect
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)


def main():
    args = sys.argv[1:]
    depfile = None
    if len(args) == 6 and args[3] == "--depfile":
        depfile, target = args[4], args[5]
        args = args[:3]
    if len(args) != 3:
        sys.stderr.write("usage: run.py GROUP ASSET_ROOT DEFAULT_DATA_DIR [--depfile FILE TARGET]\n")
        return 2
    group, root, data = args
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
    if depfile:
        write_depfile(depfile, target)
    return 0


def write_depfile(path, target):
    """TARGET: every loaded module file under tools/assets (the generator, its helpers, other generators)."""
    sources = sorted({os.path.abspath(m.__file__) for m in list(sys.modules.values())
                      if getattr(m, "__file__", None) and os.path.abspath(m.__file__).startswith(HERE + os.sep)})
    escape = lambda p: p.replace("\\", "/").replace(" ", "\\ ").replace("$", "$$")  # noqa: E731
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("%s: %s\n" % (escape(target), " \\\n  ".join(escape(p) for p in sources)))


if __name__ == "__main__":
    sys.exit(main())
