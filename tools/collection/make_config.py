#!/usr/bin/env python3
"""Writes assets/config/remote/collection_remote_config.json, the shipped value of that key.

Names and pictures belong to the themes (src/game/collection/themes/ShippedThemes.cpp); this decides the odds, the
prizes and the calendar. tests/game/collection/ShippedCollectionTest.cpp plays the result to its end.
"""

import json
from pathlib import Path

FILE = Path(__file__).resolve().parents[2] / "assets" / "config" / "remote" / "collection_remote_config.json"
LINE_WIDTH = 160

UNLOCK_LEVEL = 41
THEMES = ["voyage", "country"]
FIRST_YEAR, LAST_YEAR, MONTHS_A_SEASON = 2026, 2035, 2
HOUR, DAY = 3600, 86400

COINS, SCISSORS, BOBBINS_UP, SHUFFLE, LIVES = 0, 7, 8, 9, 10
PACK2, PACK4, PACK5 = 16, 18, 19

# A card's copies in the pool by its stars: in the first round, and in the later ones.
WEIGHTS = {1: [7, 9], 2: [6, 7], 3: [4, 5], 4: [3, 3], 5: [2, 2]}


def boosters(amount):
    return [(SCISSORS, amount), (BOBBINS_UP, amount), (SHUFFLE, amount)]


# The stars of each album's cards, the round from which it takes part, and its prize.
ALBUMS = [
    ("111111122", 0, [(COINS, 150)]),
    ("111112223", 0, [(SCISSORS, 1)]),
    ("111122233", 0, [(LIVES, HOUR)]),
    ("111222334", 0, [(COINS, 300), (SHUFFLE, 1)]),
    ("112223344", 0, [(BOBBINS_UP, 2)]),
    ("112233445", 0, [(COINS, 600)]),
    ("122334455", 0, boosters(1)),
    ("223344555", 0, [(COINS, 800), (LIVES, 2 * HOUR)]),
    ("333444555", 1, [(COINS, 1000)] + boosters(1)),
]
GRAND_PRIZES = [("silver", [(COINS, 5000)] + boosters(3)), ("gold", [(COINS, 10000)] + boosters(5))]
EARLY_PRIZE = (30 * DAY, [(LIVES, 6 * HOUR)])
CHESTS = [
    (50, [(COINS, 100), (PACK2, 1)]),
    (120, [(COINS, 300), (LIVES, HOUR // 2), (PACK4, 1)]),
    (250, [(COINS, 700), (SCISSORS, 1), (BOBBINS_UP, 1), (PACK5, 1)]),
]

# Cards, worth in coins, the stars of the promised card, new cards when the rule fires, and its chance by misses.
PACKS = [
    (3, 20, None, 1, {2: 35, 4: 100}),
    (3, 40, 2, 1, {1: 25, 3: 100}),
    (4, 80, 3, 1, {1: 40, 2: 100}),
    (5, 150, 4, 1, {0: 25, 1: 100}),
    (6, 300, 5, 1, {0: 100}),
    (9, 600, 5, 2, {0: 100}),
]
PACK_BY_DIFFICULTY = ["pack1", "pack2", "pack3", "pack4"]


def goods(lines):
    return [{"rewardGoodType": kind, "rewardAmount": amount} for kind, amount in lines]


def window(index):
    def start(season):
        year, month = divmod(season * MONTHS_A_SEASON, 12)
        return f"{FIRST_YEAR + year}-{month + 1:02}-01T00:00:00Z"

    return {"startTime": start(index), "endTime": start(index + 1)}


def season(index, theme):
    albums = list(enumerate(ALBUMS, 1))
    return {
        "seasonId": index + 1,
        "themeId": theme,
        **window(index),
        "albums": [{"albumNumber": number, "unlocksAtRound": first} for number, (_, first, _) in albums],
        "cards": [
            {"id": f"{number:02}{card:02}", "star": int(star), "weights": [0] * first + WEIGHTS[int(star)][first:]}
            for number, (stars, first, _) in albums
            for card, star in enumerate(stars, 1)
        ],
        "rewards": {
            "albumRewards": [{"albumNumber": number, "rewards": goods(prize)} for number, (_, _, prize) in albums],
            "completionRewards": [{"rewards": goods(prize), "badgeId": f"{theme}_{rank}"} for rank, prize in GRAND_PRIZES],
            "earlyComplete": {"thresholdSeconds": EARLY_PRIZE[0], "rewards": goods(EARLY_PRIZE[1])},
        },
        "starChests": [{"requiredStars": stars, "rewards": goods(prize)} for stars, prize in CHESTS],
    }


def pack(number, cards, coins, stars, new_cards, chances):
    steps = [{"consecutiveOpeningsWithoutNew": misses, "chancePercent": chance} for misses, chance in chances.items()]
    return {
        "packId": f"pack{number}",
        "cardCount": cards,
        "coinEquivalent": coins,
        "starGuarantee": stars and {"cardCount": 1, "minStars": stars},
        "newCardRule": {"guaranteedCount": new_cards, "steps": steps},
    }


def record():
    """Each theme has one season of its own, and the schedule replays them in turn."""
    windows = (LAST_YEAR - FIRST_YEAR + 1) * 12 // MONTHS_A_SEASON
    return {
        "isEnabled": True,
        "unlockLevel": UNLOCK_LEVEL,
        "seasons": [season(index, theme) for index, theme in enumerate(THEMES)],
        "packs": [pack(number, *row) for number, row in enumerate(PACKS, 1)],
        "levelPackGains": [
            {"difficultyId": difficulty, "packId": kind, "count": 1, "isFirstTryRequired": False}
            for difficulty, kind in enumerate(PACK_BY_DIFFICULTY)
        ],
        "startPackReward": {"packId": "pack5", "count": 1},
        "roundCompletionPackReward": {"packId": "pack6", "count": 1},
        "isScheduleEnabled": True,
        "scheduledSeasons": [{"seasonId": i % len(THEMES) + 1, **window(i)} for i in range(len(THEMES), windows)],
    }


def pretty(value, indent):
    """JSON in which as many short items as fit share a line."""
    if len(text := json.dumps(value)) + indent <= LINE_WIDTH:
        return text
    if isinstance(value, dict):
        items, brackets = [f'"{key}": {pretty(item, indent + 2)}' for key, item in value.items()], "{}"
    else:
        items, brackets = [pretty(item, indent + 2) for item in value], "[]"
    lines = []
    for item in items:
        if lines and indent + len(lines[-1]) + len(item) <= LINE_WIDTH:
            lines[-1] += ", " + item
        else:
            lines.append(item)
    body = ",\n".join(" " * (indent + 2) + line for line in lines)
    return f"{brackets[0]}\n{body}\n{' ' * indent}{brackets[1]}"


def main():
    FILE.write_text(pretty(record(), 0) + "\n")


if __name__ == "__main__":
    main()
