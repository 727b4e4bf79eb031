#!/usr/bin/env python3
"""Makes the balance page from the progress reports of autoplay runs.

Reads every CSV that `kunai --autoplay PROFILE --report FILE` wrote into a folder (with the run's
log and exit code beside it, as scripts/balance leaves them) and writes an HTML page with its plots
into another folder.
"""

import argparse
import csv
import html
import math
import pathlib
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

PROFILE_ORDER = ["active", "casual", "idle", "session", "monkey"]
COLOURS = {"active": "#d62728", "casual": "#1f77b4", "idle": "#7f7f7f", "session": "#2ca02c", "monkey": "#9467bd"}
# The upgrade ladders as the game's upgrade screens name them.
LADDERS = {
    "NinjaSeedUpgrade": "Hire Level",
    "NinjaSeedMaxUpgrade": "Hire Gauge Cap",
    "NinjaPopulationMaxUpgrade": "Ninja Limit",
    "NinjaFocusUpgrade": "Focus",
    "NinjaRageUpgrade": "Rage Duration",
    "NinjaAccUpgrade": "Haste Duration",
    "NinjaCriticalUpgrade": "Critical Hit",
    "NinjaAttackSpeedUpgrade": "Attack Speed",
    "GoldRewardUpgrade": "Gold Bonus",
    "DiamondGetUpgrade": "Diamond Luck",
    "SeedBoostUpgrade": "Hire Boost",
    "NinjaAttackUp": "Attack Power",
    "AddBossTime": "Boss Time",
}
TEXT_COLUMNS = {"profile", "event", "note"}
# A spell with nothing to buy shorter than this is only the wallet filling up between two purchases.
LONG_GAP_SECONDS = 300
LATE_STAGES = 5
CHECKPOINT_HOURS = [1, 6, 24]


class Run:
    def __init__(self, path):
        self.name = path.stem
        self.rows = []
        with open(path, newline="") as file:
            for row in csv.DictReader(file):
                self.rows.append({k: (v if k in TEXT_COLUMNS else float(v)) for k, v in row.items()})
        first = self.rows[0] if self.rows else {}
        self.profile = first.get("profile", self.name.split("-")[0])
        self.seed = int(first.get("seed", 0))
        self.status = read_status(path.with_suffix(".status"))
        self.log = read_text(path.with_suffix(".log"))

    def events(self, kind):
        return [r for r in self.rows if r["event"] == kind]

    @property
    def last(self):
        return self.rows[-1]

    def at(self, seconds):
        """The last row at or before `seconds`, or none when the run had not got there."""
        if not self.rows or self.last["seconds"] < seconds - 60:
            return None
        chosen = self.rows[0]
        for row in self.rows:
            if row["seconds"] > seconds:
                break
            chosen = row
        return chosen

    def clears(self):
        """Game seconds of the first clear of each stage, by stage."""
        return {int(r["note"]): r["seconds"] for r in self.events("clear")}

    def stage_minutes(self):
        """Minutes from the clear of the stage before (or the start) to the first clear of each stage."""
        clears = self.clears()
        minutes = {}
        for stage in sorted(clears):
            before = clears.get(stage - 1, 0.0 if stage == 1 else None)
            if before is not None:
                minutes[stage] = (clears[stage] - before) / 60
        return minutes

    def speed(self):
        real = self.last["real_seconds"] if self.rows else 0
        return self.last["seconds"] / real if real > 0 else 0

    def gaps(self):
        """(game seconds at its end, length) of every spell with nothing to buy, the open one too."""
        found = [(r["seconds"], float(r["note"])) for r in self.events("gap")]
        if self.rows and self.last["gap_seconds"] > 0:
            found.append((self.last["seconds"], self.last["gap_seconds"]))
        return found


def read_status(path):
    try:
        return int(path.read_text().strip())
    except (OSError, ValueError):
        return None


def read_text(path):
    try:
        return path.read_text(errors="replace")
    except OSError:
        return ""


def hours(seconds):
    return seconds / 3600


def clock(seconds):
    if seconds is None:
        return "–"
    return f"{int(seconds // 3600)}:{int(seconds % 3600 // 60):02d}"


def by_profile(runs):
    groups = {}
    for run in runs:
        groups.setdefault(run.profile, []).append(run)
    return {p: sorted(groups[p], key=lambda r: r.seed) for p in sorted(groups, key=profile_rank)}


def profile_rank(profile):
    return PROFILE_ORDER.index(profile) if profile in PROFILE_ORDER else len(PROFILE_ORDER)


def spread(values, fmt="{:.0f}"):
    """Median with the smallest and largest of the seeds."""
    values = [v for v in values if v is not None]
    if not values:
        return "–"
    if len(values) == 1 or min(values) == max(values):
        return fmt.format(values[0])
    return f"{fmt.format(statistics.median(values))} ({fmt.format(min(values))}–{fmt.format(max(values))})"


def figure(width=8, height=3.4):
    fig, ax = plt.subplots(figsize=(width, height), dpi=72)
    ax.grid(True, alpha=0.3)
    return fig, ax


def log_hours(ax):
    """Most of a run's changes come in its first hours: a log scale of game hours from a minute on."""
    ax.set_xscale("log")
    ax.set_xlim(1 / 60, None)
    ax.set_xticks([1 / 60, 0.1, 1, 6, 24])
    ax.set_xticklabels(["1 min", "6 min", "1 h", "6 h", "24 h"])
    ax.minorticks_off()
    ax.set_xlabel("game time played")


def save(fig, out, name):
    fig.tight_layout()
    fig.savefig(out / name, dpi=72)
    plt.close(fig)
    return name


def plot_stage_over_time(groups, out):
    fig, ax = figure()
    for profile, runs in groups.items():
        for i, run in enumerate(runs):
            rows = [r for r in run.rows if r["seconds"] >= 30]
            xs = [hours(r["seconds"]) for r in rows]
            ys = [r["open_stage"] for r in rows]
            ax.step(xs, ys, where="post", color=COLOURS.get(profile), alpha=0.8, lw=1.2,
                    label=profile if i == 0 else None)
    log_hours(ax)
    ax.set_ylabel("highest open stage")
    ax.legend(loc="lower right", fontsize=8)
    return save(fig, out, "stage-over-time.png")


def plot_minutes_per_stage(groups, out):
    fig, ax = figure()
    for profile, runs in groups.items():
        per_stage = {}
        for run in runs:
            for stage, minutes in run.stage_minutes().items():
                per_stage.setdefault(stage, []).append(minutes)
        stages = sorted(per_stage)
        if not stages:
            continue
        medians = [statistics.median(per_stage[s]) for s in stages]
        ax.plot(stages, medians, marker="o", ms=3, color=COLOURS.get(profile), label=profile)
        ax.fill_between(stages, [min(per_stage[s]) for s in stages], [max(per_stage[s]) for s in stages],
                        color=COLOURS.get(profile), alpha=0.15)
    ax.set_yscale("log")
    ax.set_xlabel("stage (first clear)")
    ax.set_ylabel("game minutes to clear")
    ax.legend(fontsize=8)
    return save(fig, out, "minutes-per-stage.png")


def plot_escapes_per_stage(groups, out):
    fig, ax = figure()
    last = max(int(run.last["open_stage"]) for runs in groups.values() for run in runs)
    escapes = {}
    for profile, runs in groups.items():
        per_stage = {}
        for run in runs:
            for row in run.events("escape"):
                per_stage[int(row["note"])] = per_stage.get(int(row["note"]), 0) + 1 / len(runs)
        if per_stage:
            escapes[profile] = per_stage
    width = 0.8 / max(1, len(escapes))
    for k, (profile, per_stage) in enumerate(escapes.items()):
        stages = sorted(per_stage)
        ax.bar([s + (k - (len(escapes) - 1) / 2) * width for s in stages], [per_stage[s] for s in stages],
               width=width, color=COLOURS.get(profile), label=profile)
    ax.set_xlim(0.5, last + 0.5)
    ax.set_xticks(range(1, last + 1, 1 if last <= 15 else 2))
    ax.set_xlabel("stage")
    ax.set_ylabel("boss escapes per run")
    if escapes:
        ax.legend(fontsize=8)
    else:
        ax.text(0.5, 0.5, "no boss escaped", transform=ax.transAxes, ha="center")
    return save(fig, out, "escapes-per-stage.png")


def plot_wallet_per_stage(groups, out):
    fig, (held, spent) = plt.subplots(1, 2, figsize=(9, 3.4), dpi=72)
    for ax in (held, spent):
        ax.grid(True, alpha=0.3)
        ax.set_yscale("log")
        ax.set_xlabel("stage (at its first clear)")
    for profile, runs in groups.items():
        for i, run in enumerate(runs):
            clears = run.events("clear")
            stages = [int(r["note"]) for r in clears]
            label = profile if i == 0 else None
            held.plot(stages, [max(1, r["gold"]) for r in clears], color=COLOURS.get(profile), alpha=0.7,
                      lw=1, label=label)
            spent.plot(stages, [max(1, r["gold_spent"]) for r in clears], color=COLOURS.get(profile), alpha=0.7,
                       lw=1, label=label)
            spent.plot(stages, [max(1, r["diamonds_spent"]) for r in clears], color=COLOURS.get(profile),
                       alpha=0.7, lw=1, ls=":")
    held.set_ylabel("gold held")
    spent.set_ylabel("spent so far (gold —, diamonds ···)")
    held.legend(fontsize=8)
    return save(fig, out, "wallet-per-stage.png")


def plot_army(groups, out):
    fig, (size, top) = plt.subplots(1, 2, figsize=(9, 3.4), dpi=72)
    for ax in (size, top):
        ax.grid(True, alpha=0.3)
        log_hours(ax)
    for profile, runs in groups.items():
        for i, run in enumerate(runs):
            rows = run.events("minute")
            xs = [hours(r["seconds"]) for r in rows]
            label = profile if i == 0 else None
            size.plot(xs, [r["army"] for r in rows], color=COLOURS.get(profile), alpha=0.6, lw=0.8, label=label)
            top.plot(xs, [r["top_level"] for r in rows], color=COLOURS.get(profile), alpha=0.7, lw=1, label=label)
    size.set_ylabel("ninjas on the field")
    top.set_ylabel("highest ninja level")
    top.legend(fontsize=8, loc="lower right")
    return save(fig, out, "army.png")


def exhausted_times(run):
    return {r["note"]: r["seconds"] for r in run.events("exhausted") if r["note"] != "all"}


def all_out_time(run):
    """When the last ladder on sale ran out, or none."""
    return next((r["seconds"] for r in run.events("exhausted") if r["note"] == "all"), None)


def gaps_while_left(run):
    """The lengths of the spells with nothing to buy before every ladder was bought, cut there."""
    limit = all_out_time(run) or run.last["seconds"]
    return [min(end, limit) - (end - length) for end, length in run.gaps() if end - length < limit]


def idle_share_while_left(run):
    """The share of the game time, until every ladder was bought, with nothing the wallet could pay."""
    limit = all_out_time(run) or run.last["seconds"]
    return 100 * sum(gaps_while_left(run)) / max(1.0, limit)


def plot_ladders(groups, out):
    fig, ax = figure(8, 4)
    ladders = [k for k in LADDERS if any(exhausted_times(run).get(k) for runs in groups.values() for run in runs)]
    for k, (profile, runs) in enumerate(groups.items()):
        for i, run in enumerate(runs):
            times = exhausted_times(run)
            ys = [ladders.index(name) + (k - len(groups) / 2) * 0.12 for name in ladders if name in times]
            xs = [hours(times[name]) for name in ladders if name in times]
            ax.scatter(xs, ys, s=18, color=COLOURS.get(profile), label=profile if i == 0 else None)
    ax.set_yticks(range(len(ladders)))
    ax.set_yticklabels([LADDERS[name] for name in ladders], fontsize=8)
    ax.set_xlabel("game hours played when the ladder's last level is bought")
    ax.legend(fontsize=8, loc="lower right")
    return save(fig, out, "ladders.png")


def plot_gaps(groups, out):
    fig, ax = figure()
    for profile, runs in groups.items():
        for i, run in enumerate(runs):
            limit = all_out_time(run) or math.inf
            gaps = [(end - length, length) for end, length in run.gaps() if length >= 30]
            for after, marker in ((False, "o"), (True, "x")):
                chosen = [(start, length) for start, length in gaps if (start >= limit) == after]
                ax.scatter([hours(start) for start, _ in chosen], [length / 60 for _, length in chosen], s=10,
                           alpha=0.6, marker=marker, color=COLOURS.get(profile),
                           label=profile if i == 0 and not after else None)
    ax.set_yscale("log")
    ax.set_xlabel("game hours played when it began (x: after every ladder was bought)")
    ax.set_ylabel("minutes with nothing to buy")
    ax.legend(fontsize=8)
    return save(fig, out, "idle-gaps.png")


def summary(groups):
    """One row of figures per profile, each a median over its seeds with their range."""
    table = []
    for profile, runs in groups.items():
        row = {"profile": profile, "seeds": ", ".join(str(r.seed) for r in runs)}
        for h in CHECKPOINT_HOURS:
            found = [run.at(h * 3600) for run in runs]
            row[f"stage at {h} h"] = spread([f["open_stage"] if f else None for f in found])
        late = []
        for run in runs:
            minutes = run.stage_minutes()
            stages = sorted(minutes)[-LATE_STAGES:]
            late.append(statistics.mean(minutes[s] for s in stages) if stages else None)
        row[f"minutes per stage, last {LATE_STAGES} cleared"] = spread(late, "{:.1f}")
        row["all 30 cleared at"] = spread(
            [hours(run.clears()[30]) if 30 in run.clears() else None for run in runs], "{:.1f} h")
        row["boss escapes"] = spread([run.last["boss_escapes"] for run in runs])
        first_out = [min(exhausted_times(run).values()) if exhausted_times(run) else None for run in runs]
        row["first ladder out"] = spread([hours(t) if t else None for t in first_out], "{:.1f} h")
        row["every ladder out"] = spread([hours(all_out_time(run)) if all_out_time(run) else None for run in runs],
                                         "{:.1f} h")
        row["ladders out at the end"] = spread([len(exhausted_times(run)) for run in runs])
        row["share with nothing to buy, while ladders were left"] = spread(
            [idle_share_while_left(run) for run in runs], "{:.0f} %")
        row["share with nothing to buy, whole run"] = spread(
            [100 * run.last["idle_seconds"] / max(1, run.last["seconds"]) for run in runs], "{:.0f} %")
        row[f"spells ≥ {LONG_GAP_SECONDS // 60} min with nothing to buy, while ladders were left"] = spread(
            [sum(1 for g in gaps_while_left(run) if g >= LONG_GAP_SECONDS) for run in runs])
        row["longest such spell"] = spread([max(gaps_while_left(run), default=0) / 60 for run in runs],
                                           "{:.0f} min")
        row["game hours"] = spread([hours(run.last["seconds"]) for run in runs], "{:.1f}")
        row["wall-clock hours"] = spread([hours(run.last["wall_seconds"]) for run in runs], "{:.1f}")
        row["speed (× real time)"] = spread([run.speed() for run in runs])
        row["kills"] = spread([len(run.events("kill")) for run in runs])
        row["failed runs"] = str(sum(1 for run in runs if run.status not in (0, None)))
        table.append(row)
    return table


def ladder_table(groups):
    rows = []
    for name, title in LADDERS.items():
        cells = {"ladder": title}
        seen = False
        for profile, runs in groups.items():
            times = [exhausted_times(run).get(name) for run in runs]
            seen = seen or any(times)
            cells[profile] = ", ".join(clock(t) if t else "–" for t in times)
        if seen or name in ("NinjaSeedUpgrade",):
            rows.append(cells)
    return rows


def html_table(rows, columns=None):
    if not rows:
        return "<p>none</p>"
    columns = columns or list(rows[0])
    head = "".join(f"<th>{html.escape(c)}</th>" for c in columns)
    body = "".join("<tr>" + "".join(f"<td>{html.escape(str(r.get(c, '')))}</td>" for c in columns) + "</tr>"
                   for r in rows)
    return f"<table><tr>{head}</tr>{body}</table>"


def transpose(table):
    """Profiles as columns, figures as rows: the table stays narrow."""
    if not table:
        return [], []
    figures = [k for k in table[0] if k != "profile"]
    rows = [{"": f, **{t["profile"]: t[f] for t in table}} for f in figures]
    return rows, [""] + [t["profile"] for t in table]


def failures(runs):
    found = []
    for run in runs:
        if run.status in (0, None):
            continue
        lines = [l for l in run.log.splitlines() if l.strip()]
        found.append(f"<li><b>{html.escape(run.name)}</b> (exit {run.status})<pre>"
                     f"{html.escape(chr(10).join(lines[-6:]))}</pre></li>")
    return "<ul>" + "".join(found) + "</ul>" if found else "<p>Every run kept every invariant to its end.</p>"


def kill_lines(runs):
    found = []
    for run in runs:
        if not run.events("kill"):
            continue
        lines = [l for l in run.log.splitlines() if l.startswith(("autoplay", "every kill", "unflushed"))]
        found.append(f"<li><b>{html.escape(run.name)}</b><pre>{html.escape(chr(10).join(lines))}</pre></li>")
    return "<ul>" + "".join(found) + "</ul>" if found else ""


STYLE = """
body { font-family: sans-serif; max-width: 980px; margin: 1em auto; color: #222; }
table { border-collapse: collapse; font-size: 13px; margin: 0.5em 0 1em; }
td, th { border: 1px solid #ccc; padding: 2px 6px; text-align: left; vertical-align: top; }
th { background: #f2f2f2; }
pre { font-size: 12px; background: #f6f6f6; padding: 4px; white-space: pre-wrap; }
img { max-width: 100%; }
"""


def write_page(runs, out, title, made_by):
    groups = by_profile(runs)
    plots = [
        ("Stage reached against game time", plot_stage_over_time(groups, out)),
        ("Minutes per stage (median over the seeds, the band from the quickest to the slowest)",
         plot_minutes_per_stage(groups, out)),
        ("Boss escapes per stage", plot_escapes_per_stage(groups, out)),
        ("Wallet and spending at each stage's first clear", plot_wallet_per_stage(groups, out)),
        ("Army size and top level", plot_army(groups, out)),
        ("When each upgrade ladder runs out", plot_ladders(groups, out)),
        ("Spells of half a minute or more with nothing to buy", plot_gaps(groups, out)),
    ]
    figures, columns = transpose(summary(groups))
    ladder_rows = ladder_table(groups)
    parts = [f"<!doctype html><html><head><meta charset='utf-8'><title>{html.escape(title)}</title>"
             f"<style>{STYLE}</style></head><body><h1>{html.escape(title)}</h1>",
             "<p>Autoplay runs of the real game through its inputs, every invariant checked after each frame. "
             "Game time counts only the frames played; the session player is away for hours between "
             "sittings, which the wall clock counts. Figures are the median over the seeds with their range. "
             "“Nothing to buy” means no upgrade, hire level, field limit or relic level the wallet pays "
             "in gold or diamonds (videos left out).</p>",
             f"<p><small>{html.escape(made_by)}</small></p>" if made_by else "",
             "<h2>Figures</h2>", html_table(figures, columns),
             "<h2>When each ladder runs out (game h:mm, one per seed)</h2>",
             html_table(ladder_rows, ["ladder"] + list(groups)),
             "<h2>Runs that failed</h2>", failures(runs)]
    kills = kill_lines(runs)
    if kills:
        parts += ["<h2>Runs with kills</h2>", kills]
    for caption, name in plots:
        parts.append(f"<h2>{html.escape(caption)}</h2><img src='{name}' alt='{html.escape(caption)}'>")
    parts.append("</body></html>")
    page = out / "index.html"
    page.write_text("\n".join(parts))
    return page


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("runs", type=pathlib.Path, help="folder of the runs' CSV reports")
    parser.add_argument("out", type=pathlib.Path, help="folder for the page and its plots")
    parser.add_argument("--title", default="Kunai balance")
    parser.add_argument("--made-by", default="", help="how the runs were made, for the page")
    args = parser.parse_args(argv)
    runs = [Run(p) for p in sorted(args.runs.glob("*.csv"))]
    runs = [r for r in runs if r.rows]
    if not runs:
        print(f"no reports in {args.runs}", file=sys.stderr)
        return 1
    args.out.mkdir(parents=True, exist_ok=True)
    for old in args.out.glob("*.png"):
        old.unlink()
    print(write_page(runs, args.out, args.title, args.made_by))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
