#!/usr/bin/env python3
"""Tables and plots from the campaign's CSV rows (src/campaign/csv_log.h).

  campaign-report.py [--per-level] [--plot DIR] FILE.csv ...

Prints the campaign by bands of story levels (or per level with
--per-level): first tries won, win rate, median and longest fight, the
outfitted enemy's full health (median and its 10th..90th percentile spread),
tries per level; per kind of side fight the win rate and lengths; the story
fights to reach each tenth level, the longest losing streaks, the fights at
the time cap and the fighters stuck or astray; the currencies held at some
levels; the first level at which each seed bought a tier-2 shop weapon; and
in how many 20-level stretches each feature was used. --plot DIR draws the
PNG plots there (python3-matplotlib).
"""
import argparse
import csv
import os
import statistics
import sys
from collections import defaultdict

sys.dont_write_bytecode = True
import game_tables  # noqa: E402

BANDS = [(1, 5), (6, 10), (11, 17), (18, 24), (25, 40), (41, 60), (61, 80), (81, 100)]
# The profile's counts in its order: the columns "<key>_before" and "<key>_after".
CURRENCIES = game_tables.resource_keys()
# Purchase and reward names (the "bought" and "fight_gave" cells) by feature.
FEATURES = {
    "upgrade": ("upgrade-",), "craft": ("craft-",), "skills": ("skill",), "skins": ("skin-",),
    "wheel": ("free-spin", "paid-spin"), "chests": ("free-daily", "ChestOpen", "bonus-weapon",
                                                    "scroll-chest"),
    "calendar": ("calendar-day",), "achievements": ("achievement",), "gem shop": ("shop-weapon", "shop-chest"),
}
TIER2 = game_tables.weapon_tier_starts()[1]  # the first weapon number of the second tier


def pct(values, q):
    values = sorted(values)
    if not values:
        return 0
    k = (len(values) - 1) * q
    lo, hi = int(k), min(int(k) + 1, len(values) - 1)
    return values[lo] + (values[hi] - values[lo]) * (k - lo)


def med(values, fmt="{:.0f}"):
    return fmt.format(statistics.median(values)) if values else "-"


def names(cell):
    for item in filter(None, cell.split(";")):
        yield item.split(" x")[0], int(item.split(" x")[1]) if " x" in item else 1


def read(paths):
    rows = []
    for path in paths:
        with open(path, newline="") as f:
            rows += list(csv.DictReader(f))
    for r in rows:
        for k in ("seed", "fight", "story_fight", "level", "day", "kills", "stuck", "astray", "parked"):
            r[k] = int(r[k])
        r["seconds"] = float(r["seconds"])
        r["outfit_hp"] = float(r["outfit_hp"]) if r["outfit_hp"] else None
    return rows


def story_by_seed(rows):
    seeds = defaultdict(list)
    for r in rows:
        if r["kind"] == "story":
            seeds[r["seed"]].append(r)
    return seeds


def level_stats(rows):
    """Per level: fights, won, first tries won, seconds, outfit health, tries per seed."""
    levels = defaultdict(lambda: {"n": 0, "won": 0, "first": 0, "secs": [], "hp": [],
                                  "tries": defaultdict(int), "seeds_won": set()})
    for seed, fights in story_by_seed(rows).items():
        for r in fights:
            s = levels[r["level"]]
            s["n"] += 1
            s["tries"][seed] += 1
            s["secs"].append(r["seconds"])
            if r["outfit_hp"] is not None:
                s["hp"].append(r["outfit_hp"])
            if r["result"] == "won":
                s["won"] += 1
                s["seeds_won"].add(seed)
                s["first"] += s["tries"][seed] == 1
    return levels


def merged(levels, lo, hi):
    m = {"n": 0, "won": 0, "first": 0, "secs": [], "hp": [], "tries": [], "seeds": 0}
    for level in range(lo, hi + 1):
        s = levels.get(level)
        if not s:
            continue
        m["n"] += s["n"]
        m["won"] += s["won"]
        m["first"] += s["first"]
        m["secs"] += s["secs"]
        m["hp"] += s["hp"]
        m["tries"] += [t for seed, t in s["tries"].items() if seed in s["seeds_won"]]
        m["seeds"] += len(s["tries"])
    return m


def spread(hp):
    if not hp:
        return "-"
    m = statistics.median(hp)
    if m <= 0:
        return f"{m:.0f} (min {min(hp):.0f})"
    return f"{m:.0f} ({100 * (pct(hp, 0.1) / m - 1):+.0f} / {100 * (pct(hp, 0.9) / m - 1):+.0f} %, min {min(hp):.0f})"


def print_levels(levels, ranges):
    print("| levels | fights | won first try | win rate | median s | longest s | "
          "outfit full hp: median (p10 / p90), min | tries a level (median / most) |")
    print("|---|---|---|---|---|---|---|---|")
    for lo, hi in ranges:
        m = merged(levels, lo, hi)
        if not m["n"]:
            continue
        name = f"{lo}" if lo == hi else f"{lo}–{hi}"
        print(f"| {name} | {m['n']} | {100 * m['first'] / max(m['seeds'], 1):.0f} % | "
              f"{100 * m['won'] / m['n']:.0f} % | {med(m['secs'])} | {max(m['secs']):.0f} | "
              f"{spread(m['hp'])} | {med(m['tries'], '{:.1f}')} / {max(m['tries'], default=0)} |")


def print_sides(rows):
    kinds = defaultdict(lambda: {"n": 0, "won": 0, "secs": [], "kills": []})
    for r in rows:
        if r["kind"] != "side":
            continue
        scene = r["scene"]
        kind = ("survival" if scene.endswith("Survival") else "arena, one against one"
                if scene.endswith("1v1") else "arena, bare hands" if scene.endswith("nw")
                else "arena, five armed")
        k = kinds[kind]
        k["n"] += 1
        k["won"] += r["result"] == "won"
        k["secs"].append(r["seconds"])
        k["kills"].append(r["kills"])
    if not kinds:
        return
    print("\n| side fight | fights | win rate | median s | longest s | median kills |")
    print("|---|---|---|---|---|---|")
    for kind in sorted(kinds):
        k = kinds[kind]
        print(f"| {kind} | {k['n']} | {100 * k['won'] / k['n']:.0f} % | {med(k['secs'])} | "
              f"{max(k['secs']):.0f} | {med(k['kills'])} |")


def print_totals(rows, last):
    seeds = story_by_seed(rows)
    reach = defaultdict(list)  # level → story fights needed to win it, per seed
    streaks = []
    for fights in seeds.values():
        streak = longest = 0
        for r in fights:
            if r["result"] == "won":
                streak = 0
                reach[r["level"]].append(r["story_fight"])
            else:
                streak += 1
                longest = max(longest, streak)
        streaks.append(longest)
    marks = [lv for lv in (5, 10, 17, 24, 40, 60, 80, 100) if lv <= last] + \
        ([last] if last not in (5, 10, 17, 24, 40, 60, 80, 100) else [])
    print("\n| won level | seeds | story fights: median (least..most) |")
    print("|---|---|---|")
    for lv in marks:
        v = reach.get(lv, [])
        print(f"| {lv} | {len(v)}/{len(seeds)} | {med(v)} ({min(v, default=0)}..{max(v, default=0)}) |")
    levels = level_stats(rows)
    run = worst = 0
    for lv in sorted(levels):
        run = run + 1 if 100 * levels[lv]["won"] / levels[lv]["n"] < 45 else 0
        worst = max(worst, run)
    print(f"\nlongest run of levels won under 45 % of their fights: {worst}")
    capped = sum(r["result"] == "capped" for r in rows)
    stuck = sum(r["stuck"] for r in rows)
    astray = sum(r["astray"] for r in rows)
    parked = sum(r["parked"] > 0 for r in rows)
    print(f"\nlongest losing streak: median {med(streaks)}, most {max(streaks, default=0)}; "
          f"fights {len(rows)}, at the time cap {capped}, fighters stuck {stuck}, fighters or "
          f"weapons astray {astray}, fights with a weapon left outside the arena {parked}")


def held_at(seeds, level):
    """What each currency held after the first fight of a level, per seed that reached it."""
    held = defaultdict(list)
    for fights in seeds.values():
        first = next((r for r in fights if r["level"] == level), None)
        if first:
            for c in CURRENCIES:
                held[c].append(int(first[c + "_after"]))
    return held


def print_economy(rows):
    seeds = story_by_seed(rows)
    print("\n| held when level is reached (median) | " + " | ".join(CURRENCIES) + " |")
    print("|---|" + "---|" * len(CURRENCIES))
    for lv in (10, 24, 40, 60, 80, 100):
        held = held_at(seeds, lv)
        if held:
            print(f"| {lv} | " + " | ".join(med(held[c]) for c in CURRENCIES) + " |")
    # What each currency held is worth in levels of its income (what fights,
    # rewards and the wheel paid, averaged over the levels played).
    gained = defaultdict(int)
    for fights in (sorted((x for x in rows if x["seed"] == seed), key=lambda x: x["fight"])
                   for seed in seeds):
        for prev, cur in zip(fights, fights[1:]):
            for c in CURRENCIES:
                gained[c] += max(0, int(cur[c + "_before"]) - int(prev[c + "_after"]))
                gained[c] += max(0, int(cur[c + "_after"]) - int(cur[c + "_before"]))
    levels_played = len(seeds) * max(1, max(r["level"] for r in rows if r["kind"] == "story"))
    per_level = {c: gained[c] / levels_played for c in CURRENCIES}
    print("\n| held, in levels of income | " + " | ".join(CURRENCIES) + " |")
    print("|---|" + "---|" * len(CURRENCIES))
    print("| income a level | " + " | ".join(f"{per_level[c]:.0f}" for c in CURRENCIES) + " |")
    for lv in (24, 40, 60, 80, 100):
        held = held_at(seeds, lv)
        if held:
            print(f"| at {lv} | " + " | ".join(
                f"{statistics.median(held[c]) / per_level[c]:.1f}" if per_level[c] else "-"
                for c in CURRENCIES) + " |")
    first_tier2 = []
    for seed, fights in seeds.items():
        level = None
        for r in (x for x in rows if x["seed"] == seed):
            for name, _ in names(r["bought"]):
                if name.startswith("shop-weapon-") and int(name.rsplit("-", 1)[1]) >= TIER2:
                    level = level or r["level"]
        first_tier2.append(level)
    got = [lv for lv in first_tier2 if lv]
    print(f"\ntier-2 shop weapon bought with gems: {len(got)}/{len(first_tier2)} seeds, "
          f"first at level median {med(got)} (latest {max(got, default=0)})")
    # Feature use per stretch of 20 levels, counted over seeds.
    stretches = defaultdict(lambda: defaultdict(set))
    last = max(r["level"] for r in rows if r["kind"] == "story")
    for r in rows:
        if r["level"] > last:  # the side fight after the last victory
            continue
        stretch = (r["level"] - 1) // 20
        for cell in (r["bought"], r["fight_gave"]):
            for name, _ in names(cell):
                for feature, prefixes in FEATURES.items():
                    if name.startswith(prefixes):
                        stretches[stretch][feature].add(r["seed"])
    nseeds = len(seeds)
    print("\n| feature | " + " | ".join(f"levels {20 * s + 1}–{20 * s + 20}" for s in sorted(stretches)) + " |")
    print("|---|" + "---|" * len(stretches))
    for feature in FEATURES:
        print(f"| {feature} | " + " | ".join(
            f"{len(stretches[s][feature])}/{nseeds}" for s in sorted(stretches)) + " |")


def fights_to(rows):
    """Level → median over seeds of the story fights it took to win it."""
    reach = defaultdict(list)
    for fights in story_by_seed(rows).values():
        for r in fights:
            if r["result"] == "won":
                reach[r["level"]].append(r["story_fight"])
    return {lv: statistics.median(v) for lv, v in reach.items()}


def print_against(rows, other):
    mine, theirs = fights_to(rows), fights_to(other)
    common = sorted(set(mine) & set(theirs))
    ratios = {lv: mine[lv] / theirs[lv] for lv in common}
    worst = max(ratios, key=ratios.get)
    print("\n| won level | story fights here | there | ratio |")
    print("|---|---|---|---|")
    for lv in [lv for lv in (5, 10, 17, 24, 40, 60, 80, 100) if lv in ratios] + [worst]:
        print(f"| {lv} | {mine[lv]:.0f} | {theirs[lv]:.0f} | {ratios[lv]:.2f} |")
    print(f"(the highest ratio, at level {worst})")


def plot(rows, levels, out):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    os.makedirs(out, exist_ok=True)
    xs = sorted(levels)

    def per_level(fig_name, title, ylabel, series):
        fig, ax = plt.subplots(figsize=(9, 4.5))
        for label, ys, style in series:
            ax.plot(xs, ys, style, label=label)
        ax.set_title(title)
        ax.set_xlabel("story level")
        ax.set_ylabel(ylabel)
        ax.grid(alpha=0.3)
        ax.legend()
        fig.tight_layout()
        fig.savefig(os.path.join(out, fig_name), dpi=80)
        plt.close(fig)

    secs = [levels[x]["secs"] for x in xs]
    per_level("fight_length.png", "Fight length per story level", "game seconds", [
        ("median", [statistics.median(s) for s in secs], "b-"),
        ("10th percentile", [pct(s, 0.1) for s in secs], "c:"),
        ("90th percentile", [pct(s, 0.9) for s in secs], "c:"),
    ])
    per_level("win_rate.png", "Win rate per story level", "percent", [
        ("every try", [100 * levels[x]["won"] / levels[x]["n"] for x in xs], "b-"),
        ("first try", [100 * levels[x]["first"] / max(len(levels[x]["tries"]), 1) for x in xs], "g--"),
    ])
    # Only the levels that have an outfitted enemy.
    fig, ax = plt.subplots(figsize=(9, 4.5))
    hx = [x for x in xs if levels[x]["hp"]]
    hp = [levels[x]["hp"] for x in hx]
    ax.plot(hx, [statistics.median(h) for h in hp], "r-", label="median")
    ax.plot(hx, [pct(h, 0.1) for h in hp], "m:", label="10th percentile")
    ax.plot(hx, [pct(h, 0.9) for h in hp], "m:", label="90th percentile")
    ax.set_title("Outfitted enemy's full health per story level")
    ax.set_xlabel("story level")
    ax.set_ylabel("health")
    ax.grid(alpha=0.3)
    ax.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "enemy_strength.png"), dpi=80)
    plt.close(fig)
    seeds = story_by_seed(rows)
    fig, axes = plt.subplots(2, 2, figsize=(11, 7))
    groups = [("gold", ["gold"]), ("gems", ["gem"]),
              ("runes and scrolls", game_tables.resource_keys("rune") + game_tables.resource_keys("scroll")),
              ("materials", game_tables.resource_keys("material"))]
    for ax, (title, keys) in zip(axes.flat, groups):
        for key in keys:
            per = defaultdict(list)
            for fights in seeds.values():
                for r in fights:
                    per[r["story_fight"]].append(int(r[key + "_after"]))
            fx = sorted(per)
            ax.plot(fx, [statistics.median(per[f]) for f in fx], label=key)
        ax.set_title(f"{title} held after the menu visit (median)")
        ax.set_xlabel("story fight")
        ax.grid(alpha=0.3)
        ax.legend(fontsize=7)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "currencies.png"), dpi=80)
    plt.close(fig)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--per-level", action="store_true")
    ap.add_argument("--plot", metavar="DIR")
    ap.add_argument("--against", metavar="CSV", action="append",
                    help="another campaign's rows: the story fights to each level, against it")
    ap.add_argument("csv", nargs="+")
    args = ap.parse_args()
    rows = read(args.csv)
    if not rows:
        sys.exit("campaign-report: no rows")
    levels = level_stats(rows)
    last = max(levels)
    ranges = [(lv, lv) for lv in sorted(levels)] if args.per_level else \
        [(lo, min(hi, last)) for lo, hi in BANDS if lo <= last]
    print_levels(levels, ranges)
    print_sides(rows)
    print_totals(rows, last)
    print_economy(rows)
    if args.against:
        print_against(rows, read(args.against))
    if args.plot:
        plot(rows, levels, args.plot)


if __name__ == "__main__":
    main()
