"""Small drawing helpers: supersampled canvases, glows and gradients."""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

SS = 4  # supersampling factor for smooth procedural shapes


def canvas(w, h, colour=(0, 0, 0, 0)):
    return Image.new("RGBA", (w, h), colour)


def big(w, h, colour=(0, 0, 0, 0)):
    return Image.new("RGBA", (w * SS, h * SS), colour)


def small(im, w, h):
    return im.resize((w, h), Image.LANCZOS)


def glow(im, radius, strength=1.0):
    """Adds a soft glow around the visible pixels of im (same colour, blurred)."""
    blurred = im.filter(ImageFilter.GaussianBlur(radius))
    if strength != 1.0:
        a = blurred.getchannel("A").point(lambda v: min(255, int(v * strength)))
        blurred.putalpha(a)
    return Image.alpha_composite(blurred, im)


def scale_alpha(im, k):
    out = im.copy()
    out.putalpha(im.getchannel("A").point(lambda v: int(v * k)))
    return out


def vgradient(w, h, top, bottom):
    im = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(im)
    for y in range(h):
        t = y / max(1, h - 1)
        c = tuple(int(round(top[i] + (bottom[i] - top[i]) * t)) for i in range(len(top)))
        if len(c) == 3:
            c = c + (255,)
        d.line([(0, y), (w, y)], fill=c)
    return im


def radial(w, h, centre, radius, inner, outer):
    """A radial gradient from inner (RGBA) at centre to outer at radius and beyond."""
    im = Image.new("RGBA", (w, h))
    px = im.load()
    cx, cy = centre
    for y in range(h):
        for x in range(w):
            t = min(1.0, math.hypot(x - cx, y - cy) / radius)
            px[x, y] = tuple(int(round(inner[i] + (outer[i] - inner[i]) * t)) for i in range(4))
    return im


def noise(w, h, seed, amount):
    """Greyscale value noise (0..255 around 128) used to give flat fills some grain."""
    import random
    rng = random.Random(seed)
    small_w, small_h = max(1, w // 3), max(1, h // 3)
    im = Image.new("L", (small_w, small_h))
    im.putdata([128 + rng.randint(-amount, amount) for _ in range(small_w * small_h)])
    return im.resize((w, h), Image.BICUBIC)


def grain(im, seed, amount=10):
    """Darkens/lightens the RGB of im by a soft noise, keeping alpha."""
    n = noise(im.size[0], im.size[1], seed, amount).convert("RGB")
    rgb = im.convert("RGB")
    lighter = ImageChops.add(rgb, n, scale=1.0, offset=-128)
    out = lighter.convert("RGBA")
    out.putalpha(im.getchannel("A"))
    return out


def vignette_rgba(im, strength=0.7):
    """Darkens the edges of a full picture."""
    w, h = im.size
    sw, sh = max(1, w // 8), max(1, h // 8)
    mask = radial(sw, sh, (sw / 2, sh / 2), max(sw, sh) * 0.72, (0, 0, 0, 0),
                  (0, 0, 0, int(255 * strength))).resize((w, h), Image.BICUBIC)
    out = im.copy()
    out.alpha_composite(mask)
    return out
