"""Pile-length study with the model builder: the steel pipe pile of
examples/us_pipe_api_sand.inp described in code (by name, not by position),
then analysed for lengths of 8 to 80 ft under its 30 kips of shear and
150 kips of thrust. The model of each length is checked before the first
run; the shortest pile fails and stays in the table with its error. Prints
the table, writes the 80 ft model as pipe_pile.toml and, where matplotlib is
installed, saves pile_length_builder.png.

    python3 examples/python/pile_length_builder.py
"""

from __future__ import annotations

import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "python"))  # run from a checkout without installing

import ormyx  # noqa: E402
from ormyx.model import ApiSand, Model, ShearMoment, SteelPipe  # noqa: E402


def pipe_pile(length: float) -> Model:
    """Open-ended steel pipe pile, 24 in x 0.5 in, Fy = 50 ksi, of the given
    length (ft) in API sand, moist to 10 ft and submerged below."""
    return Model(
        units="uscs",
        title="Open-ended steel pipe pile, 24 in x 0.5 in wall, %g ft long, Fy = 50 ksi" % length,
        description=["API sand: medium dense, moist to 10 ft, submerged below (water table at 10 ft)"],
        sections=[SteelPipe(length=length, diameter=24.0, wall_thickness=0.5,
                            yield_stress=50000.0, modulus=29.0e6)],
        layers=[
            ApiSand(top=0.0, bottom=10.0, effective_unit_weight=115.0, friction_angle=34.0,
                    subgrade_modulus=90.0),
            ApiSand(top=10.0, bottom=90.0, effective_unit_weight=(57.6, 62.6), friction_angle=(34.0, 36.0),
                    subgrade_modulus=60.0),
        ],
        load_cases=[ShearMoment(shear=30000.0, moment=0.0, axial_thrust=150000.0)],
    )


def main() -> None:
    lengths = [8.0, 10.0, 12.0, 14.0, 16.0, 20.0, 25.0, 30.0, 40.0, 60.0, 80.0]
    table = ormyx.sweep(pipe_pile, {"length": lengths}, outputs=["y_top", "rotation", "m_max"])
    print("Steel pipe pile 24 in x 0.5 in, 30 kips of shear: pile-head response by length")
    print(table.format_table())
    pipe_pile(80.0).save("pipe_pile.toml")
    print("wrote pipe_pile.toml (run it with: ormyx pipe_pile.toml)")

    ok = [row for row in table if row["error"] is None]
    try:
        import matplotlib

        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        return
    fig, ax = plt.subplots(figsize=(6, 4))
    ax.plot([r["length"] for r in ok], [r["y_top"] for r in ok], "o-")
    ax.set_xlabel("Pile length (ft)")
    ax.set_ylabel("Pile-head deflection (in)")
    ax.grid(True)
    fig.tight_layout()
    fig.savefig("pile_length_builder.png", dpi=120)
    print("saved pile_length_builder.png")


if __name__ == "__main__":
    main()
