"""Sprite sheets: frames packed in one PNG plus a property list naming each frame's rectangle.

The property list is the plain XML plist described in docs/art.md: a "frames" dictionary (frame name ->
frame "{{x,y},{w,h}}", offset "{0,0}", rotated false, sourceColorRect, sourceSize "{w,h}") and a
"metadata" dictionary (format 2, size, textureFileName). Frames are untrimmed, so offset is always {0,0}.
"""
import os

from PIL import Image

PAD = 2


def frame_names(prefix, count):
    return ["%s_%02d.png" % (prefix, i) for i in range(1, count + 1)]


def write_sheet(out_base, frames):
    """frames: list of (name, RGBA image). Writes out_base + '.png' and out_base + '.plist'."""
    os.makedirs(os.path.dirname(out_base), exist_ok=True)
    fw = max(im.size[0] for _, im in frames)
    fh = max(im.size[1] for _, im in frames)
    cols = max(1, min(len(frames), 2048 // (fw + PAD)))
    rows = (len(frames) + cols - 1) // cols
    width, height = cols * (fw + PAD) + PAD, rows * (fh + PAD) + PAD
    page = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    entries = []
    for i, (name, im) in enumerate(frames):
        x = PAD + (i % cols) * (fw + PAD)
        y = PAD + (i // cols) * (fh + PAD)
        page.paste(im, (x, y))
        entries.append((name, x, y, im.size[0], im.size[1]))
    png_name = os.path.basename(out_base) + ".png"
    page.save(out_base + ".png", optimize=True)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" '
           '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
           '<plist version="1.0">', '<dict>', '    <key>frames</key>', '    <dict>']
    for name, x, y, w, h in entries:
        out += ['        <key>%s</key>' % name, '        <dict>',
                '            <key>frame</key>', '            <string>{{%d,%d},{%d,%d}}</string>' % (x, y, w, h),
                '            <key>offset</key>', '            <string>{0,0}</string>',
                '            <key>rotated</key>', '            <false/>',
                '            <key>sourceColorRect</key>', '            <string>{{0,0},{%d,%d}}</string>' % (w, h),
                '            <key>sourceSize</key>', '            <string>{%d,%d}</string>' % (w, h),
                '        </dict>']
    out += ['    </dict>', '    <key>metadata</key>', '    <dict>',
            '        <key>format</key>', '        <integer>2</integer>',
            '        <key>realTextureFileName</key>', '        <string>%s</string>' % png_name,
            '        <key>size</key>', '        <string>{%d,%d}</string>' % (width, height),
            '        <key>textureFileName</key>', '        <string>%s</string>' % png_name,
            '    </dict>', '</dict>', '</plist>']
    with open(out_base + ".plist", "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
