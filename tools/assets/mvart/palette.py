"""The Murkvale palette: murky teal-greens, bone and parchment, tarnished gold, one ember accent."""

INK = (14, 16, 20)
MURK_DEEP = (16, 24, 25)
MURK_DARK = (22, 34, 33)
MURK = (34, 54, 50)
MOSS = (58, 86, 70)
MOSS_LIGHT = (96, 128, 96)
MIST = (150, 170, 166)
BONE = (232, 222, 194)
PARCHMENT = (196, 178, 140)
PARCHMENT_DARK = (140, 118, 84)
GOLD_DARK = (118, 88, 40)
GOLD = (196, 156, 78)
GOLD_LIGHT = (244, 212, 132)
EMBER_DARK = (110, 40, 8)
EMBER = (255, 100, 0)          # the title's call to action; also the selected-button glow
EMBER_LIGHT = (255, 170, 80)
BLOOD = (178, 38, 34)          # HP fills
BLOOD_LIGHT = (236, 92, 76)
MANA = (46, 104, 196)          # MP fills
MANA_LIGHT = (110, 170, 250)
EXP = (110, 190, 80)           # experience and progress fills
EXP_LIGHT = (176, 236, 126)
SHADOW = (0, 0, 0)


def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))
