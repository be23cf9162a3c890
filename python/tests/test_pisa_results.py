"""Monopile (PISA) results in the package: plot records written here with
Python's own format strings (Lines 17 to 21 after a complete plot file), read
by ``ormyx plot --json`` and then by :class:`ormyx.Result`; the document
against its schema and every value against the figures put in. Examples with
PISA layers: their typed results against their plot files read by column."""

from __future__ import annotations

import json
import math
import subprocess
from pathlib import Path

import ormyx
from ormyx import schema

from conftest import ROOT


def e(v: float) -> str:
    return "%15.6E" % v


def i(v: int) -> str:
    return "%5d" % v


# Two curves (the distributed moment at 5 m, the base moment at the tip);
# the sample has 2 load cases of 3 nodes.
CURVES = [
    (2, 0, 1, 5.0, [0.1903549, 0.0, 1.355713, 0.2580667, 1.0 / 600.0, 5625.0],
     [(0.0, 0.0), (3.172582e-4, 1451.625)]),
    (4, 3, 2, 22.5, [173.1, 0.7529, 0.208204, 0.56156, 1.0 / 600.0, 42187.5],
     [(0.0, 0.0), (0.02885, 18078.14), (0.2885, 23690.81)]),
]
BASES = [(-812.5, 2345.6, 1.5e6, 3.25e7, 7.2e-5, 3083.4, 23690.81),
         (406.25, -1172.8, 1.5e6, 3.25e7, -3.6e-5, 3083.4, 0.0)]
NODES = [(0, 0.0, 0.0, 0.0, 0.0), (1, 12.5, 4.5e6, 3689.283, 1451.625), (1, -3.75, 4.2e6, 3100.0, 0.0)]


def pisa_records() -> str:
    lines = [i(2) + i(3) + i(len(CURVES)) + i(1) + " " * 60 + "Line 17: PISA reactions"]
    for n, (r, fault, layer, depth, params, points) in enumerate(CURVES, 1):
        lines.append(i(r) + i(len(points)) + i(fault) + i(layer) + e(depth) + "".join(e(v) for v in params)
                     + "  Line 18: PISA curve %d" % n)
        for j, (a, v) in enumerate(points, 1):
            lines.append(e(a) + e(v) + " " * 50 + "Line 19(%d): argument, reaction" % j)
    for c, base in enumerate(BASES, 1):
        lines.append(i(c) + "".join(e(v) for v in base) + "  Line 20: PISA base, load case %d" % c)
        for k, (flag, m, km, pu, mu) in enumerate(NODES, 1):
            lines.append(i(k) + i(flag) + e(m) + e(km) + e(pu) + e(mu) + " " * 10 + "Line 21: PISA node")
    return "\n".join(lines) + "\n"


def test_pisa_records_through_the_document_into_the_results(command, tmp_path):
    plt = tmp_path / "pisa.plt"
    plt.write_text((ROOT / "tests" / "data" / "plot_sample.plt").read_text() + pisa_records())
    done = subprocess.run([command, "plot", str(plt), "--json"], capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    doc = json.loads((tmp_path / "pisa.json").read_text())
    assert schema.validate(doc) == []
    result = ormyx.Result.from_json(doc)

    assert [c.reaction for c in result.pisa_curves] == ["m", "M_B"]
    for got, (r, fault, layer, depth, params, points) in zip(result.pisa_curves, CURVES):
        assert got.layer == layer and got.depth == depth
        assert got.fault == ["admissible", "not_positive", "n_range", "slope"][fault]
        assert [got.x_u, got.n, got.k, got.y_u, got.argument_scale, got.reaction_scale] == \
            [float("%.6E" % v) for v in params]
        assert list(zip(got.argument, got.value)) == points

    for case, base in zip(result.cases, BASES):
        p = case.pisa
        assert p is not None and p.base is not None
        assert (p.base.shear, p.base.moment, p.base.shear_stiffness, p.base.moment_stiffness,
                p.base.rotation, p.base.shear_ultimate, p.base.moment_ultimate) == base
        assert p.base.shear_mobilization == abs(base[0]) / base[5]
        assert math.isnan(p.base.moment_mobilization) == (base[6] == 0.0)
        assert p.pisa == [False, True, True]
        assert p.m == [n[1] for n in NODES] and p.k_m == [n[2] for n in NODES]
        assert p.p_ultimate == [n[3] for n in NODES] and p.m_ultimate == [n[4] for n in NODES]
        # |p| of the node table over p_u; none where there is no ultimate.
        assert math.isnan(p.p_mobilization[0]) and math.isnan(p.m_mobilization[2])
        assert p.p_mobilization[1] == abs(case.soil_reaction[1]) / 3689.283
        assert p.m_mobilization[1] == 12.5 / 1451.625


def plot_records(path: Path, label: str) -> list[list[float]]:
    rows = []
    for line in path.read_text().splitlines():
        at = line.find(label)
        if at >= 0:
            rows.append([float(v) for v in line[:at].split()])
    return rows


def test_examples_with_pisa_layers_carry_their_records(command, examples, tmp_path):
    for example in examples:
        out = tmp_path / example.stem
        result = ormyx.run(example, command=command, out=out)
        plt = out / (example.stem + ".plt")
        nodes = plot_records(plt, "Line 21:")
        if not nodes:
            assert result.pisa_curves == [] and all(c.pisa is None for c in result.cases), example.name
            continue
        per_case = len(result.cases[0].depth)
        for c, case in enumerate(result.cases):
            rows = nodes[c * per_case:(c + 1) * per_case]
            assert len(rows) == len(case.pisa.m), example.name
            for a, r in zip(case.pisa.m, rows):
                assert math.isclose(a, r[2], rel_tol=1e-6, abs_tol=1e-30), example.name
        assert len(result.pisa_curves) == len(plot_records(plt, "Line 18:"))


SAND_MONOPILE = """ORMYXP6
TITLE
Monopile, 10 m diameter, 35 m embedded, in dense sand (PISA general Dunkirk sand model)




OPTIONS
Units SI
UseLRFD NO
ComputeKmatrix NO
UseTipShear NO
UseSoilMovement NO
UsePYModifiers NO
ComputeEIOnly NO
Loading STATIC     0
MaxIterations 500
MaxDeflection 5.0
Tolerance 1.0E-8
Increments 100
PrintSummaryOnly YES
PrintIncrement 10
PrintPYCurves YES
ComputeInteraction NO
SECTIONS
1
1
11
35.0
2
2.1E8
10000.0
10000.0
2802047.0
2802047.0
3.4339E13
3.4339E13
SOIL LAYERS
1
19 0.0 45.0
10.0 75.0 100000.0
10.0 75.0 100000.0
LOADING
2
1 1 8000.0 700000.0 0.0 0
2 1 16000.0 1400000.0 0.0 0
0
DEPTHS OF PRINTED P-Y CURVES
2
1 5.0
2 20.0
END
"""


def test_a_sand_monopile_run_carries_its_pisa_results(command, tmp_path):
    result = ormyx.run(text=SAND_MONOPILE, command=command, out=tmp_path)
    assert result.ok
    assert schema.validate(result.raw) == []
    plt = next(tmp_path.glob("*.plt"))
    # p and m at 5 m and 20 m, then H_B and M_B at the tip.
    assert [c.reaction for c in result.pisa_curves] == ["p", "m", "p", "m", "H_B", "M_B"]
    assert [c.depth for c in result.pisa_curves[:4]] == [5.0, 5.0, 20.0, 20.0]
    headers = plot_records(plt, "Line 18:")
    for c, rec in zip(result.pisa_curves, headers):
        assert [c.x_u, c.n, c.k, c.y_u] == rec[5:9]
        assert c.argument[0] == 0.0 and c.value[0] == 0.0
        assert math.isclose(c.value[-1], c.y_u * c.reaction_scale, rel_tol=1e-6)
    bases = plot_records(plt, "Line 20:")
    nodes = plot_records(plt, "Line 21:")
    assert len(bases) == 2 and len(nodes) == 2 * 101
    for i, case in enumerate(result.cases):
        p = case.pisa
        assert p is not None and p.base is not None and all(p.pisa)
        assert [p.base.shear, p.base.moment] == bases[i][1:3]
        assert p.m == [r[2] for r in nodes[i * 101:(i + 1) * 101]]
        # Mobilizations below one; the base moves more under the larger load.
        assert all(0.0 <= v <= 1.0 + 1e-5 for v in p.m_mobilization if not math.isnan(v))
        assert all(0.0 <= v <= 1.0 + 1e-6 for v in p.p_mobilization if not math.isnan(v))  # 7 digits
    assert abs(result.cases[1].pisa.base.shear) > abs(result.cases[0].pisa.base.shear)
    assert result.cases[1].pisa.base.shear_mobilization > result.cases[0].pisa.base.shear_mobilization
