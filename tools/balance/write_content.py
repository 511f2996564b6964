#!/usr/bin/python3
"""Writes the thirteen game database files of assets/DefaultData from the tables below.

The .dat files are what the game ships and what the content lint checks; this script is how they are
authored: the per-level rows of skills and statuses and the experience table follow formulas that are
easier to review and tune here than line by line. Edit a table, run

    /usr/bin/python3 tools/balance/write_content.py

and commit the script together with the regenerated files. docs/content.md explains the design.
"""
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "DefaultData")

FIGHTER, ARCHER, MAGICIAN, MEDIC = 1, 2, 3, 4
ATTACK, SUPPORT, P_ALWAYS, P_START, P_TURN, P_KILL = 0, 1, 2, 3, 4, 5
SINGLE, ALL = 0, 1
BUFF, DEBUFF = 1, 2


def num(x):
    """A number as the files hold it: integers plain, fractions with at most two decimals."""
    if isinstance(x, int):
        return str(x)
    text = f"{x:.2f}".rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


def write(name, rows):
    path = os.path.join(OUT, name + ".dat")
    with open(path, "w", newline="\n") as out:
        out.write(f"{len(rows)}\n")
        for row in rows:
            fields = [num(f) if not isinstance(f, str) else f for f in row]
            for f in fields:
                assert f and "#" not in f and "\n" not in f, (name, row)
            out.write("#".join(fields) + "\n")


# ---------------------------------------------------------------- statuses
# Status fields after id/name/type: duration, image count and the effect dictionary (missing keys are 0).
STATUS_KEYS = ["incHp", "decHp", "incMp", "decMp", "incStr", "decStr", "incVit", "decVit",
               "incDex", "decDex", "incInt", "decInt", "mhp", "mmp", "feel", "atkUp", "matkUp",
               "atkDown", "matkDown", "defUp", "mdefUp", "defDown", "mdefDown", "escape"]
INT_KEYS = {"incStr", "decStr", "incVit", "decVit", "incDex", "decDex", "incInt", "decInt"}
statuses = []  # (id, name, type, duration, images, effects)


def status(sid, name, stype, duration, images, **effects):
    for key in effects:
        assert key in STATUS_KEYS, key
    statuses.append((sid, name, stype, duration, images, effects))
    return sid


# Statuses the rules and the dungeons name.
POISON = status(100, "Poison", DEBUFF, 4, 6, decHp=6.0)          # share of current HP
BLEEDING = status(110, "Bleeding", DEBUFF, 3, 0, decHp=3.0)
BLESSED = status(120, "Blessed", BUFF, 40, 0, atkUp=10.0, defUp=10.0, escape=10.0)
SLOWED = status(130, "Slowed", DEBUFF, 5, 0, decDex=4)
GUARD = status(1000, "Guard", BUFF, 1, 0, incHp=2.0, incMp=3.0, defUp=200.0)
STUN = status(1001, "Stun", DEBUFF, 2, 6)


def lerp(first, step, level):
    return first + step * (level - 1)


def ilerp(first, step, level):
    return int(first + step * (level - 1))


# ---------------------------------------------------------------- skills
# A skill: id, job, name, description, type, usable on the dead, range, image count, max level,
# and a function level -> (mana, effect description, effects dict, status id).
skills = []
effects_rows = []


def skill(sid, job, name, desc, stype, range_, images, max_level, row, dead=0):
    skills.append((sid, job, max_level, name, desc, stype, dead, range_, images))
    for level in range(1, max_level + 1):
        mana, text, eff, status_id = row(level)
        effects_rows.append((sid, level, mana, text, eff.get("incHp", 0.0), eff.get("decHp", 0.0),
                             eff.get("incMp", 0.0), eff.get("decMp", 0.0), eff.get("phys", 0.0),
                             eff.get("magic", 0.0), status_id))


def per_level_status(sid, name, stype, duration, images, max_level, make):
    """One status record per skill level, id = skill id * 10 + level."""
    for level in range(1, max_level + 1):
        status(sid * 10 + level, name, stype, duration, images, **make(level))
    return lambda level: sid * 10 + level


def strike(mana0, mana_step, phys0=0.0, phys_step=0.0, magic0=0.0, magic_step=0.0, status_of=None):
    def row(level):
        phys, magic = lerp(phys0, phys_step, level), lerp(magic0, magic_step, level)
        text = f"Lv{level} ATK x{num(phys)} MATK x{num(magic)}"
        sid = status_of(level) if status_of else -1
        return ilerp(mana0, mana_step, level), text, {"phys": phys, "magic": magic}, sid
    return row


def mend(mana0, mana_step, hp0=0.0, hp_step=0.0, mp0=0.0, mp_step=0.0):
    def row(level):
        hp, mp = lerp(hp0, hp_step, level), lerp(mp0, mp_step, level)
        return ilerp(mana0, mana_step, level), f"Lv{level} heal MATK x{num(hp)}", \
            {"incHp": hp, "incMp": mp}, -1
    return row


def grant(mana, status_of, text):
    return lambda level: (mana, f"Lv{level} {text}", {}, status_of(level))


# Fighter: front line. Armour counts 1.6 times for him; his skills hit hard and protect the party.
skill(101, FIGHTER, "Power Strike", "A heavy blow with the whole body behind it.", ATTACK, SINGLE, 6, 10,
      strike(6, 1, 1.6, 0.13))
skill(102, FIGHTER, "Shield Bash", "Slams the shield into one foe: it is stunned and loses its next turn.",
      ATTACK, SINGLE, 6, 5, strike(16, 0, 0.9, 0.1, status_of=lambda level: STUN))
skill(103, FIGHTER, "Whirlwind", "Spins through the enemy line and hits every monster.", ATTACK, ALL, 8, 8,
      strike(14, 2, 0.85, 0.09))
war_cry = per_level_status(104, "War Cry", BUFF, 4, 0, 5, lambda l: {"atkUp": lerp(15.0, 5.0, l)})
skill(104, FIGHTER, "War Cry", "A roar that raises the attack of the whole party for four turns.",
      SUPPORT, ALL, 6, 5, grant(20, war_cry, "party attack up"))
iron_skin = per_level_status(105, "Iron Skin", BUFF, 4, 0, 5, lambda l: {"defUp": lerp(150.0, 30.0, l)})
skill(105, FIGHTER, "Iron Skin", "Hardens one ally: defence rises sharply for four turns.", SUPPORT, SINGLE, 6, 5,
      grant(12, iron_skin, "defence up"))
toughness = per_level_status(106, "Toughness", BUFF, 1, 0, 5, lambda l: {"mhp": lerp(5.0, 4.0, l)})
skill(106, FIGHTER, "Toughness", "Passive. Maximum HP is raised while the skill is known.", P_ALWAYS, SINGLE, 0, 5,
      grant(0, toughness, "max HP up"))
berserk = per_level_status(107, "Berserk Blood", BUFF, 3, 0, 5, lambda l: {"atkUp": lerp(4.0, 2.0, l)})
skill(107, FIGHTER, "Berserk Blood", "Passive. Attack grows every turn of a fight, up to three times.",
      P_TURN, SINGLE, 0, 5, grant(0, berserk, "attack builds up"))
rush = per_level_status(108, "Battle Rush", BUFF, 2, 0, 5, lambda l: {"incHp": lerp(4.0, 2.0, l)})
skill(108, FIGHTER, "Battle Rush", "Passive. Every victory restores some HP.", P_KILL, SINGLE, 0, 5,
      grant(0, rush, "HP after victory"))
skill(109, FIGHTER, "Crushing Blow", "A slow, crushing swing for huge damage to one foe.", ATTACK, SINGLE, 8, 5,
      strike(24, 3, 2.6, 0.3))

# Archer: the fastest class; her weapon counts 1.4 times. Many targets, poison and crippling shots.
skill(201, ARCHER, "Aimed Shot", "Takes careful aim for a strong shot at one foe.", ATTACK, SINGLE, 6, 10,
      strike(7, 1, 1.45, 0.12))
skill(202, ARCHER, "Arrow Rain", "A volley that falls on every monster.", ATTACK, ALL, 8, 8,
      strike(16, 2, 0.7, 0.08))
venom = per_level_status(203, "Venom", DEBUFF, 3, 0, 5, lambda l: {"decHp": lerp(4.0, 1.0, l)})
skill(203, ARCHER, "Poison Arrow", "A tipped arrow: the target loses HP for three turns.", ATTACK, SINGLE, 6, 5,
      strike(12, 0, 1.0, 0.1, status_of=venom))
crippled = per_level_status(204, "Crippled", DEBUFF, 3, 0, 5,
                            lambda l: {"decStr": ilerp(3, 2, l), "decDex": ilerp(3, 2, l)})
skill(204, ARCHER, "Crippling Shot", "Hits a leg or a wing: the target's STR and DEX drop for three turns.",
      ATTACK, SINGLE, 6, 5, strike(12, 0, 0.9, 0.1, status_of=crippled))
eagle = per_level_status(205, "Eagle Eye", BUFF, 5, 0, 5,
                         lambda l: {"atkUp": lerp(10.0, 5.0, l), "incDex": ilerp(2, 1, l)})
skill(205, ARCHER, "Eagle Eye", "Passive. Attack and DEX are up for the first five turns of a fight.",
      P_START, SINGLE, 0, 5, grant(0, eagle, "opening attack up"))
swift = per_level_status(206, "Swift Feet", BUFF, 1, 0, 5,
                         lambda l: {"escape": lerp(5.0, 5.0, l), "incDex": ilerp(1, 1, l)})
skill(206, ARCHER, "Swift Feet", "Passive. Easier escapes and a little more DEX.", P_ALWAYS, SINGLE, 0, 5,
      grant(0, swift, "escape up"))
hunter = per_level_status(207, "Hunter Instinct", BUFF, 2, 0, 5,
                          lambda l: {"incMp": lerp(5.0, 2.0, l), "incHp": lerp(2.0, 1.0, l)})
skill(207, ARCHER, "Hunter Instinct", "Passive. Every victory restores MP and a little HP.", P_KILL, SINGLE, 0, 5,
      grant(0, hunter, "MP after victory"))
focus = per_level_status(208, "Focus", BUFF, 3, 0, 5, lambda l: {"atkUp": lerp(20.0, 8.0, l)})
skill(208, ARCHER, "Focus", "Calms one ally: attack up for three turns.", SUPPORT, SINGLE, 6, 5,
      grant(10, focus, "attack up"))
skill(209, ARCHER, "Piercing Arrow", "An arrow that goes through armour for huge damage.", ATTACK, SINGLE, 8, 5,
      strike(28, 4, 2.3, 0.3))

# Magician: magic attack from INT; the strongest area spells, paid for with MP.
skill(301, MAGICIAN, "Fire Bolt", "A bolt of fire at one foe.", ATTACK, SINGLE, 8, 10,
      strike(9, 1, magic0=2.4, magic_step=0.2))
chill = per_level_status(302, "Chill", DEBUFF, 3, 0, 8,
                         lambda l: {"decDex": ilerp(3, 1.5, l), "decStr": ilerp(1, 1, l)})
skill(302, MAGICIAN, "Ice Shard", "A shard of ice: the target is chilled and slowed for three turns.",
      ATTACK, SINGLE, 8, 8, strike(11, 1, magic0=1.8, magic_step=0.15, status_of=chill))
skill(303, MAGICIAN, "Blizzard", "Freezing wind on every monster.", ATTACK, ALL, 8, 8,
      strike(20, 3, magic0=1.3, magic_step=0.13))
skill(304, MAGICIAN, "Meteor", "Calls down fire on every monster. Costs a lot of MP.", ATTACK, ALL, 10, 5,
      strike(40, 5, magic0=2.4, magic_step=0.25))
mana_shield = per_level_status(305, "Mana Shield", BUFF, 4, 0, 5, lambda l: {"defUp": lerp(150.0, 30.0, l)})
skill(305, MAGICIAN, "Mana Shield", "A shield of force on one ally for four turns.", SUPPORT, SINGLE, 6, 5,
      grant(14, mana_shield, "defence up"))
arcane = per_level_status(306, "Arcane Mind", BUFF, 1, 0, 5,
                          lambda l: {"matkUp": lerp(8.0, 5.0, l), "mmp": lerp(5.0, 3.0, l)})
skill(306, MAGICIAN, "Arcane Mind", "Passive. Magic attack and maximum MP are raised.", P_ALWAYS, SINGLE, 0, 5,
      grant(0, arcane, "MATK and max MP up"))
meditation = per_level_status(307, "Meditation", BUFF, 1, 0, 5, lambda l: {"incMp": lerp(1.0, 0.5, l)})
skill(307, MAGICIAN, "Meditation", "Passive. Restores a little MP at the start of every turn.", P_TURN, SINGLE, 0, 5,
      grant(0, meditation, "MP every turn"))
harvest = per_level_status(308, "Soul Harvest", BUFF, 1, 0, 5, lambda l: {"incMp": lerp(6.0, 3.0, l)})
skill(308, MAGICIAN, "Soul Harvest", "Passive. Every victory restores MP.", P_KILL, SINGLE, 0, 5,
      grant(0, harvest, "MP after victory"))
weakness = per_level_status(309, "Weakness", DEBUFF, 4, 0, 5,
                            lambda l: {"decStr": ilerp(4, 2, l), "decVit": ilerp(4, 2, l)})
skill(309, MAGICIAN, "Weaken", "A curse that lowers one foe's STR and VIT for four turns.", ATTACK, SINGLE, 6, 5,
      strike(10, 0, magic0=0.6, magic_step=0.1, status_of=weakness))

# Medic: heals, revives and blesses; holy magic for the damage.
skill(401, MEDIC, "Heal", "Restores the HP of one ally.", SUPPORT, SINGLE, 6, 10, mend(10, 1, 3.0, 0.3))
skill(402, MEDIC, "Heal All", "Restores the HP of the whole party.", SUPPORT, ALL, 8, 8, mend(24, 3, 1.8, 0.22))
skill(403, MEDIC, "Resurrection", "Brings a fallen ally back with some HP.", SUPPORT, SINGLE, 10, 5,
      mend(40, -3, 2.0, 0.5), dead=1)
skill(404, MEDIC, "Holy Light", "A ray of light that burns one foe.", ATTACK, SINGLE, 6, 10,
      strike(8, 1, magic0=2.0, magic_step=0.15))
skill(405, MEDIC, "Holy Nova", "A burst of light that hits every monster.", ATTACK, ALL, 8, 8,
      strike(20, 2, magic0=1.0, magic_step=0.1))
blessing = per_level_status(406, "Blessing", BUFF, 4, 0, 5,
                            lambda l: {"atkUp": lerp(10.0, 3.0, l), "defUp": lerp(15.0, 5.0, l)})
skill(406, MEDIC, "Blessing", "Attack and defence of the whole party up for four turns.", SUPPORT, ALL, 6, 5,
      grant(22, blessing, "party attack and defence up"))
regen = per_level_status(407, "Regeneration", BUFF, 1, 0, 5, lambda l: {"incHp": lerp(0.8, 0.3, l)})
skill(407, MEDIC, "Regeneration", "Passive. The whole party slowly regains HP.", P_ALWAYS, ALL, 0, 5,
      grant(0, regen, "party HP regain"))
grace = per_level_status(408, "Divine Grace", BUFF, 4, 0, 5, lambda l: {"defUp": lerp(10.0, 5.0, l)})
skill(408, MEDIC, "Divine Grace", "Passive. The party's defence is up for the first turns of a fight.",
      P_START, ALL, 0, 5, grant(0, grace, "opening defence up"))
skill(409, MEDIC, "Mana Spring", "Restores the MP of one ally.", SUPPORT, SINGLE, 6, 5,
      mend(8, 0, 0.0, 0.0, 1.0, 0.3))

# Monster skills (no class). Dungeons 1..4 field them at levels 1, 3, 5 and 8; the last dungeon at level 1,
# so its own two skills are strong from their first level.
skill(901, 0, "Venom Bite", "A poisoned bite.", ATTACK, SINGLE, 6, 8,
      strike(0, 0, 1.1, 0.05, status_of=lambda level: POISON))
skill(902, 0, "Rend", "Tears into one target.", ATTACK, SINGLE, 6, 8, strike(0, 0, 1.3, 0.06))
skill(903, 0, "Shadow Bolt", "A bolt of dark magic.", ATTACK, SINGLE, 8, 8, strike(0, 0, magic0=1.5, magic_step=0.1))
skill(904, 0, "Fire Breath", "Flames over the whole party.", ATTACK, ALL, 8, 8,
      strike(0, 0, magic0=0.8, magic_step=0.06))
howl = per_level_status(905, "War Howl", BUFF, 4, 0, 8, lambda l: {"incStr": ilerp(3, 2, l)})
skill(905, 0, "War Howl", "The monster works itself into a rage: STR up.", SUPPORT, SINGLE, 0, 8,
      grant(0, howl, "STR up"))
skill(906, 0, "Dark Heal", "The monster mends its own wounds.", SUPPORT, SINGLE, 6, 8, mend(0, 0, 3.0, 0.4))
skill(907, 0, "Stunning Slam", "A blow that stuns.", ATTACK, SINGLE, 6, 8,
      strike(0, 0, 1.1, 0.04, status_of=lambda level: STUN))
curse = per_level_status(908, "Curse", DEBUFF, 3, 6, 8,
                         lambda l: {"atkDown": lerp(12.0, 2.0, l), "defDown": lerp(12.0, 2.0, l)})
skill(908, 0, "Curse", "Dark words: attack and defence down.", ATTACK, SINGLE, 6, 8,
      strike(0, 0, magic0=0.6, magic_step=0.05, status_of=curse))
skill(909, 0, "Quake", "Shakes the ground under the whole party.", ATTACK, ALL, 8, 8, strike(0, 0, 0.6, 0.05))
skill(910, 0, "Abyss Flame", "Black fire over the whole party.", ATTACK, ALL, 10, 3,
      strike(0, 0, magic0=1.3, magic_step=0.1))
skill(911, 0, "Doom Strike", "A crushing strike at one target.", ATTACK, SINGLE, 8, 3, strike(0, 0, 1.5, 0.1))

# ---------------------------------------------------------------- items
WEAPON_PART = {FIGHTER: 1, ARCHER: 2, MAGICIAN: 3, MEDIC: 4}
HEAD, SHOULDER, SHIELD, ARMOR, FOOT = 7, 8, 9, 10, 11
items = []       # item rows (23 fields)
conditions = []  # (item id, type, value) in item order
TIER_LEVEL = {1: 0, 2: 5, 3: 10, 4: 16, 5: 22}


def item(iid, name, cost, itype, desc, stack=0, drop=0, dead=0, part=0, value=0, hp=0, mp=0, hp_rate=0.0,
         mp_rate=0.0, opt=(0, 0, 0, 0), mhp=0, mmp=0, extra=0, jobs=(), level=0):
    items.append((iid, name, cost, itype, dead, part, desc, stack, drop, 0, value, hp, mp, hp_rate, mp_rate,
                  opt[0], opt[1], opt[2], opt[3], mhp, mmp, extra, 0))
    if level:
        conditions.append((iid, 0, level))
    for job in jobs:
        conditions.append((iid, 1, job))


USE, ETC, EQUIP = 1, 0, 2
item(1, "Red Potion", 30, USE, "Restores 80 HP.", stack=1, hp=80)
item(2, "Orange Potion", 100, USE, "Restores 220 HP.", stack=1, hp=220)
item(3, "White Potion", 250, USE, "Restores half of the maximum HP.", stack=1, hp_rate=50.0)
item(4, "Blue Potion", 40, USE, "Restores 60 MP.", stack=1, mp=60)
item(5, "Mana Draught", 300, USE, "Restores half of the maximum MP.", stack=1, mp_rate=50.0)
item(6, "Elixir", 1200, USE, "Restores all HP and MP.", stack=1, hp_rate=100.0, mp_rate=100.0)
item(7, "Phoenix Feather", 600, USE, "Revives a fallen ally with 30% HP.", stack=1, dead=1, hp_rate=30.0)
item(8, "Antidote", 20, USE, "Restores 20 HP; cures poison out of combat.", stack=1, hp=20, extra=10001)
item(9, "Return Scroll", 150, USE, "Takes the party back to the village.", stack=1, extra=10002)

# Loot: only found in item boxes, sold at the shop.
item(51, "Old Coin", 40, ETC, "An old copper coin. Sells for a little.", stack=1, drop=1)
item(52, "Silver Ring", 150, ETC, "A tarnished silver ring.", stack=1, drop=1)
item(53, "Amber", 320, ETC, "A drop of golden amber.", stack=1, drop=1)
item(54, "Ruby", 750, ETC, "A deep red ruby.", stack=1, drop=1)
item(55, "Sapphire", 1500, ETC, "A flawless blue sapphire.", stack=1, drop=1)
item(56, "Dragon Scale", 3000, ETC, "A scale as hard as steel.", stack=1, drop=1)
item(57, "Ancient Relic", 6000, ETC, "A relic of a lost kingdom.", stack=1, drop=1)

# Weapons by class and tier: value (attack), cost, stat option, max HP/MP bonus. Tier 5 is only found.
WEAPONS = {
    FIGHTER: [("Short Sword", 6, 300, (1, 0, 0, 0)), ("Broad Sword", 14, 900, (2, 0, 0, 0)),
              ("Knight Sword", 24, 2600, (3, 1, 0, 0)), ("Rune Blade", 36, 6500, (5, 2, 0, 0)),
              ("Dragon Slayer", 50, 15000, (7, 3, 0, 0))],
    ARCHER: [("Short Bow", 5, 300, (0, 0, 1, 0)), ("Long Bow", 11, 900, (0, 0, 2, 0)),
             ("Composite Bow", 19, 2600, (1, 0, 3, 0)), ("Elven Bow", 32, 6500, (1, 0, 5, 0)),
             ("Dragon Bow", 40, 15000, (2, 0, 7, 0))],
    MAGICIAN: [("Oak Staff", 3, 300, (0, 1, 0, 2)), ("Apprentice Staff", 7, 900, (0, 3, 0, 4)),
               ("Crystal Staff", 12, 2600, (0, 6, 0, 7)), ("Archmage Staff", 18, 6500, (0, 14, 0, 10)),
               ("Dragon Staff", 25, 15000, (0, 13, 0, 14))],
    MEDIC: [("Wooden Mace", 5, 300, (0, 1, 0, 1)), ("Iron Mace", 11, 900, (1, 3, 0, 3)),
            ("Holy Mace", 19, 2600, (1, 6, 0, 5)), ("Sun Mace", 28, 6500, (2, 9, 0, 8)),
            ("Dragon Mace", 40, 15000, (3, 13, 0, 11))],
}
MAGE_MMP = [20, 40, 70, 100, 150]
# Price factors per tier, so that a party can gear up from about two dungeons' gold.
TIER_PRICE = {1: 1.0, 2: 0.6, 3: 0.55, 4: 0.5, 5: 1.0}


def price(cost, tier):
    return int(round(cost * TIER_PRICE[tier] / 50.0)) * 50
iid = 101
for job in (FIGHTER, ARCHER, MAGICIAN, MEDIC):
    for tier, (name, value, cost, opt) in enumerate(WEAPONS[job], start=1):
        item(iid, name, price(cost, tier), EQUIP, f"Weapon, ATK +{value}.", part=WEAPON_PART[job], value=value, opt=opt,
             mmp=MAGE_MMP[tier - 1] if job == MAGICIAN else 0, drop=1 if tier == 5 else 0,
             jobs=(job,), level=TIER_LEVEL[tier])
        iid += 1

# Armour: one piece per slot and tier for every class; shields only for Fighter and Medic.
ARMOUR = [
    (HEAD, [("Leather Cap", 2, 150), ("Iron Helm", 4, 450), ("Steel Helm", 7, 1100), ("Knight Helm", 10, 2600),
            ("Dragon Helm", 14, 7000)]),
    (SHOULDER, [("Leather Pads", 2, 150), ("Iron Pauldron", 4, 400), ("Steel Pauldron", 6, 1000),
                ("Knight Pauldron", 9, 2400), ("Dragon Pauldron", 12, 6500)]),
    (SHIELD, [("Wooden Shield", 3, 200), ("Iron Shield", 6, 550), ("Steel Shield", 10, 1300),
              ("Knight Shield", 14, 3000), ("Dragon Shield", 20, 8000)]),
    (ARMOR, [("Leather Armor", 5, 300), ("Chain Mail", 10, 900), ("Scale Mail", 16, 2200),
             ("Plate Armor", 24, 5200), ("Dragon Armor", 34, 14000)]),
    (FOOT, [("Leather Boots", 2, 150), ("Iron Boots", 3, 400), ("Steel Boots", 5, 1000), ("Knight Boots", 8, 2400),
            ("Dragon Boots", 11, 6500)]),
]
ARMOR_MHP = [0, 20, 40, 70, 100]
iid = 201
for part, pieces in ARMOUR:
    for tier, (name, value, cost) in enumerate(pieces, start=1):
        jobs = (FIGHTER, MEDIC) if part == SHIELD else ()
        item(iid, name, price(cost, tier), EQUIP, f"Armour, DEF +{value}.", part=part, value=value,
             mhp=ARMOR_MHP[tier - 1] if part == ARMOR else 0,
             opt=(0, 1, 0, 0) if part == FOOT and tier >= 3 else (0, 0, 0, 0),
             drop=1 if tier == 5 else 0, jobs=jobs, level=TIER_LEVEL[tier])
        iid += 1
ITEM_ID = {row[1]: row[0] for row in items}

# ---------------------------------------------------------------- monsters and dungeons
# id, name, level, HP, gold, STR, VIT, DEX, INT, exp, skills
monsters = [
    (1, "Giant Rat", 1, 40, 12, 5, 4, 4, 1, 6, []),
    (2, "Cave Bat", 1, 34, 12, 4, 3, 9, 3, 7, []),
    (3, "Giant Ant", 2, 58, 16, 6, 7, 3, 1, 9, [902]),
    (4, "Cave Spider", 2, 48, 18, 5, 4, 6, 3, 10, [901]),
    (5, "Scorpion", 3, 64, 22, 6, 8, 4, 1, 13, [902]),
    (6, "Spider Queen", 6, 800, 300, 17, 14, 10, 8, 150, [901, 909, 906]),
    (7, "Skeleton", 7, 145, 42, 5, 10, 8, 1, 38, [902]),
    (8, "Walking Corpse", 6, 185, 33, 6, 14, 3, 1, 35, [901]),
    (9, "Ghost", 8, 120, 45, 2, 6, 12, 8, 42, [903]),
    (10, "Skeleton Archer", 8, 130, 48, 4, 8, 10, 2, 40, [902]),
    (11, "Dark Adept", 9, 125, 60, 2, 7, 8, 10, 48, [903, 908]),
    (12, "Necromancer", 12, 1800, 900, 33, 20, 14, 15, 600, [903, 908, 906, 904]),
    (13, "Goblin", 11, 200, 90, 9, 14, 14, 2, 85, [902]),
    (14, "Orc Grunt", 13, 275, 105, 10, 20, 10, 1, 100, [902, 905]),
    (15, "Wolf", 12, 210, 82, 8, 12, 20, 1, 90, [902]),
    (16, "Orc Archer", 13, 230, 112, 8, 14, 16, 2, 95, [902]),
    (17, "Goblin Shaman", 14, 220, 128, 5, 14, 14, 14, 110, [903, 906]),
    (18, "Orc Warlord", 18, 7000, 2500, 162, 30, 20, 8, 1500, [905, 907, 909, 902]),
    (19, "Dire Wolf", 17, 250, 180, 11, 18, 26, 1, 190, [902]),
    (20, "Wraith", 19, 230, 225, 8, 16, 24, 16, 220, [903, 908]),
    (21, "Troll", 20, 375, 240, 10, 40, 12, 1, 250, [909, 906]),
    (22, "Ogre", 21, 335, 255, 12, 30, 14, 1, 240, [902, 909]),
    (23, "Dark Sorcerer", 21, 240, 300, 6, 18, 22, 22, 260, [904, 903]),
    (24, "Lich King", 25, 9100, 6000, 258, 40, 30, 60, 4000, [903, 908, 904, 906, 909]),
    (25, "Fire Drake", 24, 365, 390, 11, 30, 30, 16, 420, [910]),
    (26, "Sky Drake", 23, 320, 375, 11, 22, 40, 10, 400, [911]),
    (27, "Drake Warrior", 26, 390, 450, 13, 36, 28, 4, 470, [911]),
    (28, "Troll Warrior", 25, 420, 420, 13, 50, 20, 1, 460, [909, 906]),
    (29, "Fire Guardian", 27, 375, 510, 9, 34, 32, 28, 500, [910]),
    (30, "Red Dragon", 32, 13200, 20000, 396, 60, 40, 80, 12000, [910, 911, 905, 906, 909]),
]

# id, name, type (look), depth, description, dungeon that opens it, normal monsters, boss, box drops
dungeons = [
    (1, "Damp Cave", 1, 2, "Rats and spiders. Start here.", -1, [1, 2, 3, 4, 5], 6,
     [("Iron Helm", 3), ("Silver Ring", 8), ("Orange Potion", 10), ("Antidote", 20), ("Blue Potion", 25),
      ("Old Coin", 35), ("Red Potion", 50)]),
    (2, "Old Crypt", 2, 3, "The restless dead.", 1, [7, 8, 9, 10, 11], 12,
     [("Steel Helm", 3), ("Phoenix Feather", 5), ("Amber", 8), ("White Potion", 8), ("Silver Ring", 15),
      ("Orange Potion", 25), ("Blue Potion", 30), ("Old Coin", 40)]),
    (3, "Goblin Fortress", 3, 3, "Orcs, goblins and wolves.", 2, [13, 14, 15, 16, 17], 18,
     [("Knight Helm", 3), ("Ruby", 6), ("Phoenix Feather", 6), ("Mana Draught", 8), ("Amber", 15),
      ("White Potion", 15), ("Orange Potion", 30), ("Blue Potion", 35)]),
    (4, "Frozen Depths", 4, 4, "Cold halls of a dead king.", 3, [19, 20, 21, 22, 23], 24,
     [("Dragon Boots", 2), ("Sapphire", 5), ("Elixir", 5), ("Phoenix Feather", 8), ("Ruby", 12),
      ("Mana Draught", 15), ("White Potion", 25), ("Orange Potion", 40)]),
    (5, "Dragon Lair", 5, 5, "The Red Dragon waits below.", 4, [25, 26, 27, 28, 29], 30,
     [("Dragon Slayer", 1), ("Dragon Bow", 1), ("Dragon Staff", 1), ("Dragon Mace", 1), ("Dragon Armor", 2),
      ("Dragon Shield", 2), ("Dragon Helm", 2), ("Dragon Pauldron", 2), ("Ancient Relic", 3),
      ("Dragon Scale", 6), ("Elixir", 8), ("Sapphire", 10), ("Phoenix Feather", 10), ("Mana Draught", 20),
      ("White Potion", 35)]),
]

# ---------------------------------------------------------------- room events
# name, type, effect type, five command factors, HP %, MP %, drop bonus, monsters, boss count, status
room_events = [
    ("Lone Monster", 1, 1, (0, 0, 0, 0, 0), 0, 0, 0, 1, 0, -1),
    ("Monster Pair", 1, 1, (0, 0, 0, 0, 0), 0, 0, 0, 2, 0, -1),
    ("Ambush", 1, 1, (0, 0, 0, 0, 0), 0, 0, 0, 2, 0, -1),
    ("Monster Pack", 1, 1, (0, 0, 0, 0, 0), 0, 0, 0, 3, 0, -1),
    ("Monster Horde", 1, 1, (0, 0, 0, 0, 0), 0, 0, 0, 3, 0, -1),
    # SLOWLY, QUICKLY, SEARCH, WELL, BACK: every trap has one safe way in and one that makes it worse.
    ("Poison Trap", 2, 1, (0.5, 1.5, 0, 1, 0), 5, 0, 0, 0, 0, POISON),
    ("Spear Trap", 2, 1, (0, 1, 1.5, 0.5, 0), 12, 0, 0, 0, 0, BLEEDING),
    ("Arrow Trap", 2, 0, (1.5, 0, 0.5, 1, 0), 8, 4, 0, 0, 0, SLOWED),
    ("Item Box", 3, 1, (0, 0, 0, 0, 0), 0, 0, 0, 0, 0, -1),
    ("Old Chest", 3, 1, (0, 0, 0, 0, 0), 0, 0, 20, 0, 0, -1),
    ("Boss Monster", 4, 1, (0, 0, 0, 0, 0), 0, 0, 0, 0, 1, -1),
]

# ---------------------------------------------------------------- tavern and hospital
# name, class, level, base max HP, base max MP, cost, STR, VIT, DEX, INT
companions = [
    ("Brom", FIGHTER, 1, 250, 200, 400, 7, 6, 5, 4),
    ("Lyra", ARCHER, 1, 240, 210, 400, 5, 5, 8, 4),
    ("Orin", MAGICIAN, 1, 220, 260, 450, 3, 5, 5, 9),
    ("Tamsin", MEDIC, 1, 235, 250, 450, 4, 5, 6, 7),
    ("Garrick", FIGHTER, 7, 260, 200, 3000, 8, 7, 5, 3),
    ("Fenn", ARCHER, 7, 245, 215, 3000, 5, 5, 9, 4),
    ("Mirelle", MAGICIAN, 7, 225, 270, 3200, 3, 5, 5, 10),
    ("Ysolde", MEDIC, 7, 240, 255, 3200, 4, 6, 6, 7),
    ("Valka", FIGHTER, 14, 270, 210, 10000, 8, 8, 5, 3),
    ("Sable", ARCHER, 14, 250, 220, 10000, 5, 6, 9, 4),
    ("Zarek", MAGICIAN, 14, 230, 280, 10500, 3, 6, 5, 10),
    ("Aldric", MEDIC, 14, 245, 260, 10500, 4, 6, 6, 8),
]

# id, name, cost per level, description, HP, MP, cure debuffs, revive, status
hospital = [
    (1, "First Aid", 3, "Restores 120 HP of every member.", 120, 0, 0, 0, -1),
    (2, "Herb Tea", 3, "Restores 120 MP of every member.", 0, 120, 0, 0, -1),
    (3, "Full Rest", 8, "Restores all HP and MP of the party.", 9999, 9999, 0, 0, -1),
    (4, "Purify", 4, "Cures poison and every other debuff.", 0, 0, 1, 0, -1),
    (5, "Revival", 25, "Revives fallen members with 1 HP.", 0, 0, 0, 1, -1),
    (6, "Temple Blessing", 12, "Attack, defence and escape up for a while.", 0, 0, 0, 0, BLESSED),
]


def exp_for(level):
    """Experience to rise from level-1 to level: grows a little faster than linearly."""
    if level < 2:
        return 0
    steps = level - 1
    return int(round(100 * steps * (1 + steps * steps / 400.0)))


def main():
    os.makedirs(OUT, exist_ok=True)
    write("skill", skills)
    write("skillhaseffect", effects_rows)
    write("item", items)
    write("item_equip_condition", conditions)
    write("exptable", [(level, exp_for(level)) for level in range(100)])
    write("roomevent", [(name, etype, 0, effect, *rates, 0, hp, mp, drop, count, boss, sid)
                        for name, etype, effect, rates, hp, mp, drop, count, boss, sid in room_events])
    write("dungeon", [(d[0], d[1], d[2], d[3], d[4], d[5]) for d in dungeons])
    drops = []
    links = []
    for d in dungeons:
        drops += [(d[0], ITEM_ID[name], rate) for name, rate in d[8]]
        links += [(d[0], m, 0) for m in d[6]] + [(d[0], d[7], 1)]
    write("dungeonhasdropitem", drops)
    write("dungeonhasmonster", links)
    write("monster", [(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], 0, 0,
                       *(m[10] + [-1] * (5 - len(m[10])))) for m in monsters])
    status_rows = []
    for sid, name, stype, duration, images, eff in statuses:
        values = [int(eff.get(k, 0)) if k in INT_KEYS else float(eff.get(k, 0.0)) for k in STATUS_KEYS]
        status_rows.append((sid, name, stype, 0, duration, duration, images, 0, *values))
    write("status", status_rows)
    write("charactor", companions)
    write("hospitalItem", [(h[0], h[1], h[2], h[3], 0, 0, h[4], h[5], h[6], h[7], h[8]) for h in hospital])
    print(f"wrote {len(skills)} skills, {len(effects_rows)} skill rows, {len(items)} items, "
          f"{len(monsters)} monsters, {len(statuses)} statuses into {os.path.normpath(OUT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
