#!/usr/bin/env python3
"""Validation of the Ormyx engine against independent solutions.

Every figure runs the `ormyx` command on an input file written here, reads
the plot file and compares the engine's value with a reference computed in
this script from a closed form or a published formula written out below (or
by an independent numerical method named with the figure).

    python3 tools/validate.py --ormyx build/ormyx --write docs/validation.md
    python3 tools/validate.py --ormyx build/ormyx --check

--check exits with status 1 when any figure's error exceeds its tolerance.
The command may also be given by the environment variable ORMYX.
Python 3 standard library only.
"""

import argparse
import glob
import math
import os
import re
import subprocess
import sys
import tempfile
from decimal import Decimal, getcontext

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXAMPLES_DIR = [os.path.join(ROOT, "examples")]

# ---------------------------------------------------------------------------
# Running the engine and reading its plot file
# ---------------------------------------------------------------------------


class Engine:
    def __init__(self, exe, work):
        self.exe = exe
        self.work = work

    def run(self, name, text):
        """Write the input file, run the engine, return the parsed plot file."""
        path = os.path.join(self.work, name + ".inp")
        with open(path, "w") as f:
            f.write(text)
        return self.run_file(path)

    def run_file(self, path):
        """Run the engine in the work folder; outputs go to out_<stem>/."""
        stem = os.path.splitext(os.path.basename(path))[0]
        out = os.path.join(self.work, "out_" + stem)
        os.makedirs(out, exist_ok=True)
        proc = subprocess.run([self.exe, path, "--out", out],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True, timeout=120, cwd=self.work)
        plt = os.path.join(out, stem + ".plt")
        if proc.returncode != 0 or not os.path.exists(plt):
            raise RuntimeError("engine run %s failed (status %d): %s"
                               % (stem, proc.returncode, proc.stdout.strip()))
        return Plot(plt)


NUM = re.compile(r"[-+]?\d*\.\d+E[-+]\d+|[-+]?\d+")


class Plot:
    """Records of a plot file, grouped by their line number."""

    def __init__(self, path):
        self.rec = {}
        with open(path) as f:
            for line in f:
                m = re.search(r"Line\s*(\d+)", line)
                if not m:
                    continue
                vals = [float(v) for v in NUM.findall(line[:m.start()])]
                self.rec.setdefault(int(m.group(1)), []).append(
                    (vals, line[m.start():].rstrip()))

    def values(self, n):
        return [v for v, _ in self.rec.get(n, [])]

    def nodes(self, case=1):
        """Line 10 rows of a load case: (x, y, M, V, p, EI)."""
        nn = int(self.values(9)[0][1])
        rows = self.values(10)
        return rows[(case - 1) * nn: case * nn]


def _read_ordered(path):
    """Line 7 and 8 records in file order."""
    out = []
    with open(path) as f:
        for line in f:
            m = re.search(r"Line ([78])[:(]", line)
            if m:
                vals = [float(v) for v in NUM.findall(line[:m.start()])]
                out.append((int(m.group(1)), vals))
    return out


def py_curves_of(plot_path):
    curves = []
    for n, vals in _read_ordered(plot_path):
        if n == 7:
            curves.append((vals[0], []))
        else:
            curves[-1][1].append((vals[0], vals[1]))
    return curves


# ---------------------------------------------------------------------------
# Input files
# ---------------------------------------------------------------------------

def options(units="USCS", kmatrix=False, loading="STATIC     0",
            increments=100, maxdefl=10.0, tol=1.0e-5, pycurves=False):
    yn = lambda b: "YES" if b else "NO"
    return "\n".join([
        "OPTIONS", "Units " + units, "UseLRFD NO",
        "ComputeKmatrix " + yn(kmatrix), "UseTipShear NO",
        "UseSoilMovement NO", "UsePYModifiers NO", "ComputeEIOnly NO",
        "Loading " + loading, "MaxIterations 100",
        "MaxDeflection %g" % maxdefl, "Tolerance %g" % tol,
        "Increments %d" % increments, "PrintSummaryOnly NO",
        "PrintIncrement 5", "PrintPYCurves " + yn(pycurves),
        "ComputeInteraction NO"]) + "\n"


def title(text):
    return "ORMYXP6\nTITLE\n%s\nValidation run written by tools/validate.py\n\n\n\n" % text


def elastic_section(length, E, b, area, inertia):
    """One elastic circular section (type 11, shape 2)."""
    return ("SECTIONS\n1\n1\n11\n%r\n2\n%r\n%r\n%r\n%r\n%r\n%r\n%r\n"
            % (length, E, b, b, area, area, inertia, inertia))


def loading(cases, dist=()):
    s = "LOADING\n%d\n" % len(cases)
    for i, (typ, c1, c2, q, study) in enumerate(cases, 1):
        s += "%d %d %r %r %r %d\n" % (i, typ, c1, c2, q, 0 if study else 1)
    s += "%d\n" % len(dist)
    for i, (d, w) in enumerate(dist, 1):
        s += "%d %r %r\n" % (i, d, w)
    return s


# ---------------------------------------------------------------------------
# Result table
# ---------------------------------------------------------------------------

class Figure:
    def __init__(self, group, name, engine, reference, error, tol, source,
                 unit="", kind="rel"):
        self.group, self.name = group, name
        self.engine, self.reference = engine, reference
        self.error, self.tol, self.source = error, tol, source
        self.unit, self.kind = unit, kind

    @property
    def ok(self):
        return self.error is not None and abs(self.error) <= self.tol


FIGS = []
NOTES = {}


def rel(a, b):
    return (a - b) / b if b != 0 else (a - b)


def add(group, name, eng, ref, tol, source, unit="", err=None, kind="rel"):
    if err is None:
        err = rel(eng, ref)
    FIGS.append(Figure(group, name, eng, ref, err, tol, source, unit, kind))


# ---------------------------------------------------------------------------
# 1. Semi-infinite beam on an elastic foundation (Hetenyi 1946)
# ---------------------------------------------------------------------------
#
# EI y'''' + k y = 0, lambda = (k / 4EI)^(1/4), head at x = 0 (the ground).
# Sign convention of the engine: M = EI y'', V = EI y''' (+ Q y').
# Decaying solution y = exp(-lx) (C1 cos lx + C2 sin lx):
#   y'(0) = l (C2 - C1),  y''(0) = -2 l^2 C2,  y'''(0) = 2 l^3 (C1 + C2)
#   M(x) = 2 l^2 EI exp(-lx) (C1 sin lx - C2 cos lx)
# Free head, shear P and moment M0:  C2 = -M0 / (2 l^2 EI),
#   C1 = P / (2 l^3 EI) - C2, i.e. y(0) = 2 P l / k + 2 M0 l^2 / k,
#   y'(0) = -(2 P l^2 + 4 M0 l^3) / k.
# Fixed head (slope 0), shear P:  C1 = C2 = P / (4 l^3 EI), y(0) = P l / k,
#   head moment -P / (2 l).

HETENYI = "Hetényi (1946), semi-infinite beam"

US_E, US_B, US_A, US_I = 4.0e6, 24.0, 452.389, 16286.0   # psi, in, in2, in4
US_EI = US_E * US_I


def bef_coeffs(kind, P, M0, lam, EI):
    if kind == "free":
        C2 = -M0 / (2 * lam ** 2 * EI)
        C1 = P / (2 * lam ** 3 * EI) - C2
    else:
        C1 = C2 = P / (4 * lam ** 3 * EI)
    return C1, C2


def bef_mmax(C1, C2, lam, EI):
    """Largest |M| of the decaying solution and its depth (closed form)."""
    M = lambda x: 2 * lam ** 2 * EI * math.exp(-lam * x) * (
        C1 * math.sin(lam * x) - C2 * math.cos(lam * x))
    # dM/dx = 0 where (C1 + C2) cos + (C1 - C2) sin = 0
    cands = [0.0]
    t0 = math.atan2(C1 + C2, C1 - C2)
    for n in range(-2, 4):
        t = t0 + n * math.pi
        if t > 0:
            cands.append(t / lam)
    x = max(cands, key=lambda x: abs(M(x)))
    return M(x), x


def head_values(plot):
    nodes = plot.nodes()
    s13 = plot.values(13)[0]
    imax = max(range(len(nodes)), key=lambda i: abs(nodes[i][2]))
    return dict(y=nodes[0][1], rot=s13[4], mmax=nodes[imax][2],
                xmax=nodes[imax][0], h=nodes[1][0] - nodes[0][0],
                m0=nodes[0][2])


def validate_semi_infinite(eng):
    es_sg = 50.0                       # psi; p = Es_sg * b * y
    k = es_sg * US_B                   # lb/in2
    lam = (k / (4 * US_EI)) ** 0.25
    L_ft = 125.0                        # lambda L = 12.4: tip effect < 1e-5
    cases = [("free head, shear 10 kips", "free", 1, 10000.0, 0.0),
             ("fixed head, shear 10 kips", "fixed", 2, 10000.0, 0.0),
             ("free head, moment 1000 in-kips", "free", 1, 0.0, 1.0e6)]
    grp = "Semi-infinite elastic beam"
    NOTES[grp] = (
        "Elastic pile (section type 11), E = 4.0E6 psi, I = 16286 in⁴, "
        "b = 24 in, 125 ft long, in one elastic-subgrade layer with "
        "Es = 50 psi, so k = Es·b = 1200 lb/in² and λ = (k/4EI)^¼ = "
        "%.5f 1/in (λL = %.1f, the free tip changes the head values by less "
        "than 1E-5). Errors are relative; the depth error is in increments "
        "h. The error falls about fourfold per doubling of the increments "
        "(second-order central differences)." % (lam, lam * L_ft * 12))
    for label, kind, ltype, P, M0 in cases:
        C1, C2 = bef_coeffs(kind, P, M0, lam, US_EI)
        ref_y = C1
        ref_rot = lam * (C2 - C1)
        ref_m, ref_x = bef_mmax(C1, C2, lam, US_EI)
        prev = None
        for n in (50, 100, 200, 400):
            text = (title("Semi-infinite beam, " + label) + options(increments=n)
                    + elastic_section(L_ft, US_E, US_B, US_A, US_I)
                    + "SOIL LAYERS\n1\n13 0.0 130.0\n110.0 %r\n110.0 %r\n"
                    % (es_sg, es_sg)
                    + loading([(ltype, P, M0 if ltype == 1 else 0.0, 0.0,
                                False)]) + "END\n")
            r = head_values(eng.run("bef_%s_%d" % (kind + str(ltype) + str(int(M0 > 0)), n), text))
            tag = "%s, N = %d" % (label, n)
            tol = {50: 0.04, 100: 0.01, 200: 0.0025, 400: 0.001}[n]
            add(grp, tag + ": head deflection (in)", r["y"], ref_y, tol, HETENYI)
            if kind == "free":
                add(grp, tag + ": head rotation (rad)", r["rot"], ref_rot, tol,
                    HETENYI)
            add(grp, tag + ": max moment (in-lb)", r["mmax"], ref_m, tol,
                HETENYI)
            add(grp, tag + ": depth of max moment (in)", r["xmax"], ref_x,
                0.5, HETENYI, err=(r["xmax"] - ref_x) / r["h"], kind="h")
            if prev is not None:
                # observed order of convergence of the head deflection
                e1, e2 = prev["y"] - ref_y, r["y"] - ref_y
                add(grp, "%s, N = %d → %d: order of convergence of the head "
                    "deflection, log₂(e_N/e_2N)" % (label, n // 2, n),
                    math.log(abs(e1 / e2), 2), 2.0, 0.1,
                    "second-order central differences", kind="abs",
                    err=math.log(abs(e1 / e2), 2) - 2.0)
            prev = r


# ---------------------------------------------------------------------------
# 2. Soil modulus proportional to depth (Matlock & Reese 1960)
# ---------------------------------------------------------------------------
#
# EI y'''' + k x y = 0. With T = (EI/k)^(1/5), Z = x/T:  y'''' + Z y = 0.
# Head shear Pt: y = Ay Pt T^3/EI, slope As Pt T^2/EI, moment Am Pt T.
# Head moment Mt: y = By Mt T^2/EI, slope Bs Mt T/EI.
# Published long-pile coefficients (Zmax >= 5): Ay = 2.435, As = -1.623,
# By = 1.623, Bs = -1.750, Am,max = 0.772 (Matlock & Reese 1960;
# Reese & Van Impe 2001, Table 3.3).
# Independent solution: power series y = sum a_n Z^n with
# (n+4)(n+3)(n+2)(n+1) a_(n+4) = -a_(n-1), a_4 = 0, summed in 60-digit
# decimal arithmetic; free tip y''(Zmax) = y'''(Zmax) = 0.

MR = "Matlock & Reese (1960); Reese & Van Impe (2001)"


def series_solution(zmax, head):
    """Coefficients (y0, slope0, list of (Z, y'')) for the nondimensional
    long pile; head = 'shear' (y''(0)=0, y'''(0)=1) or 'moment'
    (y''(0)=1, y'''(0)=0)."""
    getcontext().prec = 60
    Z = Decimal(repr(zmax))
    nterm = 400

    def basis(j):
        a = [Decimal(0)] * (nterm + 5)
        a[j] = Decimal(1)
        for n in range(1, nterm):
            a[n + 4] = -a[n - 1] / ((n + 4) * (n + 3) * (n + 2) * (n + 1))
        return a

    def deriv(a, d, z):
        s = Decimal(0)
        zp = Decimal(1)
        pw = []
        for n in range(nterm + 5):
            pw.append(zp)
            zp *= z
        for n in range(d, nterm + 5):
            f = 1
            for i in range(d):
                f *= (n - i)
            s += a[n] * f * pw[n - d]
        return s

    b = [basis(j) for j in range(4)]
    if head == "shear":
        a2, a3 = Decimal(0), Decimal(1) / 6
    else:
        a2, a3 = Decimal(1) / 2, Decimal(0)
    # unknowns a0, a1 from the tip conditions
    m = [[deriv(b[0], d, Z), deriv(b[1], d, Z)] for d in (2, 3)]
    r = [-(a2 * deriv(b[2], d, Z) + a3 * deriv(b[3], d, Z)) for d in (2, 3)]
    det = m[0][0] * m[1][1] - m[0][1] * m[1][0]
    a0 = (r[0] * m[1][1] - m[0][1] * r[1]) / det
    a1 = (m[0][0] * r[1] - r[0] * m[1][0]) / det
    coef = [a0, a1, a2, a3]
    prof = []
    for i in range(0, 401):
        z = Z * i / 400
        ypp = sum(coef[j] * deriv(b[j], 2, z) for j in range(4))
        prof.append((float(z), float(ypp)))
    return float(a0), float(a1), prof


def validate_matlock_reese(eng):
    grp = "Soil modulus proportional to depth"
    kmr = 50.0                           # lb/in3, Es = k x
    T = (US_EI / kmr) ** 0.2
    zmax = 10.0
    L_in = zmax * T
    L_ft = L_in / 12.0
    # Elastic subgrade with p = Es_sg b y: Es_sg = k x / b, linear from 0
    es_bot = kmr * L_in / US_B
    NOTES[grp] = (
        "Same elastic pile, soil modulus Es = k·x with k = 50 lb/in³ "
        "(elastic subgrade from 0 at the head to k·L/b at the tip), "
        "T = (EI/k)^⅕ = %.2f in, pile length 10T (Zmax = 10), "
        "400 increments. Engine coefficients are the engine's head values "
        "made nondimensional (Ay = y·EI/(Pt·T³) etc.). Two references: the "
        "published long-pile coefficients (given to 3-4 digits, so the "
        "tolerance is 0.3 %%) and this script's power-series solution of "
        "y'''' + Z·y = 0 with a free tip at Zmax = 10 (60-digit decimal "
        "arithmetic)." % T)
    series = {h: series_solution(zmax, h) for h in ("shear", "moment")}
    for head, ltype, P, M0 in (("shear", 1, 10000.0, 0.0),
                               ("moment", 1, 0.0, 1.0e6)):
        text = (title("Soil modulus proportional to depth, head " + head)
                + options(increments=400)
                + elastic_section(L_ft, US_E, US_B, US_A, US_I)
                + "SOIL LAYERS\n1\n13 0.0 %r\n110.0 0.0\n110.0 %r\n"
                % (L_ft, es_bot)
                + loading([(ltype, P, M0, 0.0, False)]) + "END\n")
        r = head_values(eng.run("mr_" + head, text))
        y0, s0, prof = series[head]
        if head == "shear":
            ay = r["y"] * US_EI / (P * T ** 3)
            as_ = r["rot"] * US_EI / (P * T ** 2)
            am = r["mmax"] / (P * T)
            zm = r["xmax"] / T
            ref_am, ref_zm = max(prof, key=lambda t: abs(t[1]))[::-1]
            add(grp, "Ay, free head, shear", ay, 2.435, 0.003, MR + ", published")
            add(grp, "Ay, free head, shear", ay, y0, 0.003,
                "computed by this script: power series, Zmax = 10")
            add(grp, "As, free head, shear", as_, -1.623, 0.003, MR + ", published")
            add(grp, "As, free head, shear", as_, s0, 0.003,
                "computed by this script: power series, Zmax = 10")
            add(grp, "Am,max, free head, shear", am, 0.772, 0.003, MR + ", published")
            add(grp, "Am,max, free head, shear", am, ref_am, 0.003,
                "computed by this script: power series, Zmax = 10")
            add(grp, "Z of Am,max", zm, ref_zm, 0.5, "computed by this script: "
                "power series, Zmax = 10 (error in increments)",
                err=(zm - ref_zm) * T / r["h"], kind="h")
        else:
            by = r["y"] * US_EI / (M0 * T ** 2)
            bs = r["rot"] * US_EI / (M0 * T)
            add(grp, "By, free head, moment", by, 1.623, 0.003, MR + ", published")
            add(grp, "By, free head, moment", by, y0, 0.003,
                "computed by this script: power series, Zmax = 10")
            add(grp, "Bs, free head, moment", bs, -1.750, 0.003, MR + ", published")
            add(grp, "Bs, free head, moment", bs, s0, 0.003,
                "computed by this script: power series, Zmax = 10")


# ---------------------------------------------------------------------------
# 3. Pile-head stiffness (semi-infinite beam on elastic foundation)
# ---------------------------------------------------------------------------
# Head fixed against rotation, shear P: y = P l / k  ->  K22 = k / l = 4 EI l^3,
#   head moment -P/(2 l)  ->  K32 = 2 EI l^2.
# Head fixed against deflection, moment M: slope -M/(2 l EI), shear -M l
#   ->  K23 = 2 EI l^2, K33 = 2 EI l.

def validate_stiffness(eng):
    grp = "Pile-head stiffness"
    es_sg = 50.0
    k = es_sg * US_B
    lam = (k / (4 * US_EI)) ** 0.25
    text = (title("Pile-head stiffness matrix") + options(kmatrix=True, increments=400)
            + elastic_section(125.0, US_E, US_B, US_A, US_I)
            + "SOIL LAYERS\n1\n13 0.0 130.0\n110.0 %r\n110.0 %r\n" % (es_sg, es_sg)
            + loading([(1, 10000.0, 1.0e6, 0.0, False)]) + "END\n")
    p = eng.run("kmatrix", text)
    row = p.values(14)[-1]
    NOTES[grp] = ("Same semi-infinite elastic beam as above, 400 increments, "
                  "\"ComputeKmatrix YES\"; the last Line 14 row (full load).")
    src = HETENYI + " (head fixed against rotation or deflection)"
    add(grp, "K22 = 4EIλ³ (lb/in)", abs(row[2]), 4 * US_EI * lam ** 3, 0.002, src)
    add(grp, "K23 = 2EIλ² (lb/rad)", abs(row[3]), 2 * US_EI * lam ** 2, 0.002, src)
    add(grp, "K32 = 2EIλ² (in-lb/in)", abs(row[4]), 2 * US_EI * lam ** 2, 0.002, src)
    add(grp, "K33 = 2EIλ (in-lb/rad)", abs(row[5]), 2 * US_EI * lam, 0.002, src)


# ---------------------------------------------------------------------------
# 4. Length study against the finite beam with free ends (Hetenyi 1946)
# ---------------------------------------------------------------------------
# Beam of length L with free ends, force P at the end x = 0:
#   y(0) = (2 P l / k) (sinh lL cosh lL - sin lL cos lL) / (sinh^2 lL - sin^2 lL)
# moment M0 at the end x = 0:
#   y(0) = (2 M0 l^2 / k) (sinh^2 lL + sin^2 lL) / (sinh^2 lL - sin^2 lL)

def hetenyi_finite(P, M0, lam, k, L):
    a = lam * L
    sh, ch, s, c = math.sinh(a), math.cosh(a), math.sin(a), math.cos(a)
    den = sh * sh - s * s
    return (2 * P * lam / k * (sh * ch - s * c) / den
            + 2 * M0 * lam ** 2 / k * (sh * sh + s * s) / den)


def validate_length_study(eng):
    grp = "Length study"
    es_sg = 50.0
    k = es_sg * US_B
    lam = (k / (4 * US_EI)) ** 0.25
    L_ft = 40.0
    P, M0 = 10000.0, 2.0e5
    text = (title("Deflection versus pile length") + options(increments=200)
            + elastic_section(L_ft, US_E, US_B, US_A, US_I)
            + "SOIL LAYERS\n1\n13 0.0 50.0\n110.0 %r\n110.0 %r\n" % (es_sg, es_sg)
            + loading([(1, P, M0, 0.0, True)]) + "END\n")
    p = eng.run("length_study", text)
    NOTES[grp] = ("Same elastic pile and subgrade, 40 ft long (λL = %.2f at full "
                  "length), 200 increments, shear 10 kips and moment 200 in-kips "
                  "at the head; every Line 12 point (the pile is shortened in "
                  "steps of 5 %%) against the exact finite beam with free ends."
                  % (lam * L_ft * 12))
    src = "Hetényi (1946), finite beam with free ends, end force and moment"
    for L, y, _, _ in p.values(12):
        ref = hetenyi_finite(P, M0, lam, k, L)
        add(grp, "L = %.1f ft (λL = %.2f): head deflection (in)"
            % (L / 12, lam * L), y, ref, 0.002, src)


# ---------------------------------------------------------------------------
# 5. p-y curves against their published formulas
# ---------------------------------------------------------------------------
# SI units (kN, m); elastic pile b = 1.0 m; ground surface at the pile head;
# one layer from 0 to 20 m; curves printed at 2 m and 6 m below the head.
# Single layer with constant unit weight: the average effective unit weight
# above a point is that unit weight, and the depth z is the true depth.

SI_B = 1.0
PY_DEPTHS = (2.0, 6.0)


def lin(top, bot, z, z0=0.0, z1=20.0):
    return top + (bot - top) * (z - z0) / (z1 - z0)


def py_soft_clay(J):
    # Matlock (1970): pu = min(3 + g z/c + J z/b, 9) c b;
    # y50 = 2.5 eps50 b; p = 0.5 pu (y/y50)^(1/3) for y <= 8 y50, pu beyond.
    g, ct, cb, e50 = 8.0, 20.0, 30.0, 0.02

    def f(z, y):
        c = lin(ct, cb, z)
        b = SI_B
        pu = min(3 + g * z / c + J * z / b, 9.0) * c * b
        y50 = 2.5 * e50 * b
        return 0.5 * pu * (y / y50) ** (1.0 / 3.0) if y <= 8 * y50 else pu
    return f


def py_stiff_clay_no_water(k=None):
    # Welch & Reese (1972): Pu = min((g b + 0.5 c) z + 3 b c, 9 b c);
    # y50 = 2.5 eps50 b; p = 0.5 Pu (y/y50)^0.25 for y <= 16 y50, Pu beyond.
    # With an initial modulus k: p = min(p, k z y).
    g, c, e50 = 9.0, 100.0, 0.005

    def f(z, y):
        b = SI_B
        pu = min((g * b + 0.5 * c) * z + 3 * b * c, 9 * b * c)
        y50 = 2.5 * e50 * b
        p = 0.5 * pu * (y / y50) ** 0.25 if y <= 16 * y50 else pu
        return min(p, k * z * y) if k else p
    return f


def py_stiff_clay_water():
    # Reese, Cox & Koop (1975), static: pct = (g b + 2.83 ca) z + 2 ca b,
    # pcd = 11 c b, pc = min; As = 0.6 below z/b = 3.3 (the published
    # figure; checked only there); y50 = eps50 b;
    # p = 0.5 pc sqrt(y/y50) up to As y50,
    #   pc (0.5 sqrt(y/y50) - 0.055 ((y - As y50)/(As y50))^1.25) to 6 As y50,
    #   0.5 pc sqrt(6 As) - 0.411 pc - 0.0625 pc (y - 6 As y50)/y50 to 18 As y50,
    #   0.5 pc sqrt(6 As) - 0.411 pc - 0.75 As pc beyond; p = min(p, k z y).
    g, c, e50, k = 9.0, 100.0, 0.005, 135000.0

    def f(z, y):
        b = SI_B
        x = z / b
        assert x >= 3.3
        As = 0.6
        pc = min((g * b + 2.83 * c) * z + 2 * c * b, 11 * c * b)
        y50 = e50 * b
        a = As * y50
        if y <= a:
            p = 0.5 * pc * math.sqrt(y / y50)
        elif y <= 6 * a:
            p = pc * (0.5 * math.sqrt(y / y50) - 0.055 * ((y - a) / a) ** 1.25)
        elif y <= 18 * a:
            p = (0.5 * pc * math.sqrt(6 * As) - 0.411 * pc
                 - 0.0625 * pc * (y - 6 * a) / y50)
        else:
            p = 0.5 * pc * math.sqrt(6 * As) - 0.411 * pc - 0.75 * As * pc
        return min(p, k * z * y)
    return f


def py_stiff_clay_water_cyclic():
    # Reese, Cox & Koop (1975), cyclic: pc as in the static curve; Ac = 0.3
    # and As = 0.6 at depth (z/b > 3.3, the published figure's deep values);
    # y50 = eps50 b; yp = 4.1 As y50;
    # p = Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5) up to 0.6 yp,
    #   0.936 Ac pc - 0.085 pc (y - 0.6 yp)/y50 to 1.8 yp,
    #   0.936 Ac pc - 0.102 pc yp/y50 beyond; p = min(p, k z y).
    g, c, e50, k = 9.0, 100.0, 0.005, 135000.0

    def f(z, y):
        b = SI_B
        assert z / b >= 3.3
        As, Ac = 0.6, 0.3
        pc = min((g * b + 2.83 * c) * z + 2 * c * b, 11 * c * b)
        y50 = e50 * b
        yp = 4.1 * As * y50
        if y <= 0.6 * yp:
            p = Ac * pc * (1.0 - abs((y - 0.45 * yp) / (0.45 * yp)) ** 2.5)
        elif y <= 1.8 * yp:
            p = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50
        else:
            p = 0.936 * Ac * pc - 0.102 * pc * yp / y50
        return min(p, k * z * y)
    return f


def py_api_sand(a_cyclic=None):
    # API RP 2A (wedge coefficients of Reese, Cox & Koop 1974):
    # a = phi/2, beta = 45 + phi/2, K0 = 0.4, Ka = tan^2(45 - phi/2),
    # Kp = tan^2 beta; C1 = tan b (Kp tan a + K0 (tan phi sin b (1/cos a + 1)
    # - tan a)), C2 = Kp - Ka, C3 = Kp^2 (Kp + K0 tan phi) - Ka;
    # Pu = min((C1 z + C2 b) g z, C3 b g z); A = max(0.9, 3 - 0.8 z/b);
    # p = A Pu tanh(k z y / (A Pu)).
    g, phi_d, k = 10.0, 35.0, 16300.0

    def f(z, y):
        b = SI_B
        phi = math.radians(phi_d)
        al, be, K0 = phi / 2, math.pi / 4 + phi / 2, 0.4
        Ka = math.tan(math.pi / 4 - phi / 2) ** 2
        Kp = math.tan(be) ** 2
        C1 = math.tan(be) * (Kp * math.tan(al) + K0 * (
            math.tan(phi) * math.sin(be) * (1 / math.cos(al) + 1) - math.tan(al)))
        C2 = Kp - Ka
        C3 = Kp ** 2 * (Kp + K0 * math.tan(phi)) - Ka
        pu = min((C1 * z + C2 * b) * g * z, C3 * b * g * z)
        A = a_cyclic or max(0.9, 3 - 0.8 * z / b)
        return A * pu * math.tanh(k * z * y / (A * pu))
    return f


def py_soft_clay_cyclic():
    # Matlock (1970), cyclic: as static up to 3 y50; beyond, 0.72 pu when
    # z >= Xr = 6 c b / (g b + J c); above Xr falling linearly from 0.72 pu
    # at 3 y50 to 0.72 pu z/Xr at 15 y50.
    g, ct, cb, e50, J = 8.0, 20.0, 30.0, 0.02, 0.5

    def f(z, y):
        c = lin(ct, cb, z)
        b = SI_B
        pu = min(3 + g * z / c + J * z / b, 9.0) * c * b
        y50 = 2.5 * e50 * b
        xr = 6 * c * b / (g * b + J * c)
        if y <= 3 * y50:
            return 0.5 * pu * (y / y50) ** (1.0 / 3.0)
        if z >= xr:
            return 0.72 * pu
        pz = 0.72 * pu * z / xr
        if y <= 15 * y50:
            return 0.72 * pu + (pz - 0.72 * pu) * (y - 3 * y50) / (12 * y50)
        return pz
    return f


def py_stiff_clay_no_water_cyclic(N):
    # Welch & Reese (1972), cyclic: yc = ys + y50 C log10(N), C = 9.6 (p/Pu)^4
    # with the static ys = 16 y50 (p/Pu)^4, hence
    # p = 0.5 Pu (y / (y50 (1 + 0.6 log10 N)))^0.25, at most Pu.
    g, c, e50 = 9.0, 100.0, 0.005

    def f(z, y):
        b = SI_B
        pu = min((g * b + 0.5 * c) * z + 3 * b * c, 9 * b * c)
        y50 = 2.5 * e50 * b
        return min(0.5 * pu * (y / (y50 * (1 + 0.6 * math.log10(N)))) ** 0.25, pu)
    return f


def py_api_sand_cyclic():
    # API RP 2A, cyclic: A = 0.9 at every depth.
    static = py_api_sand(0.9)
    return static


def py_reese_sand(cyclic):
    # Reese, Cox & Koop (1974): wedge Pst = g z [K0 z tan(phi) sin(b) /
    # (tan(b - phi) cos(a)) + tan(b)/tan(b - phi) (B + z tan(b) tan(a))
    # + K0 z tan(b) (tan(phi) sin(b) - tan(a)) - Ka B]; flow-around
    # Psd = Ka B g z (tan^8 b - 1) + K0 B g z tan(phi) tan^4 b; Ps = min.
    # Below z/B = 5 the published factors are A = 0.88 and B = 0.50
    # (static) or 0.55 (cyclic). pu = A Ps at yu = 3B/80, pm = B Ps at
    # ym = B/60; straight line between; parabola p = C y^(1/n) with
    # n = pm/(m ym), m = (pu - pm)/(yu - ym), C = pm/ym^(1/n), from
    # yk = (C/(k z))^(n/(n-1)); initial line k z y below yk; p <= k z y.
    g, phi_d, k = 10.0, 35.0, 16300.0

    def f(z, y):
        b = SI_B
        assert z / b >= 5.0
        ps = sand_ps(g, phi_d, z, b)
        return sand_shape(0.88 * ps, (0.55 if cyclic else 0.50) * ps, k, z, y)
    return f


def sand_ps(g, phi_d, z, b):
    # Reese, Cox & Koop (1974): the smaller of the wedge and flow-around
    # resistances (formulas above).
    phi = math.radians(phi_d)
    al, be, K0 = phi / 2, math.pi / 4 + phi / 2, 0.4
    Ka = math.tan(math.pi / 4 - phi / 2) ** 2
    tb, tp, ta = math.tan(be), math.tan(phi), math.tan(al)
    pst = g * z * (K0 * z * tp * math.sin(be) / (math.tan(be - phi) * math.cos(al))
                   + tb / math.tan(be - phi) * (b + z * tb * ta)
                   + K0 * z * tb * (tp * math.sin(be) - ta) - Ka * b)
    psd = Ka * b * g * z * (tb ** 8 - 1) + K0 * b * g * z * tp * tb ** 4
    return min(pst, psd)


def sand_shape(pu, pm, k, z, y):
    # The sand curve's shape: pu at 3b/80, pm at b/60, straight line between,
    # parabola C y^(1/n) from yk, initial line k z y below; p <= k z y.
    b = SI_B
    yu, ym = 3 * b / 80, b / 60
    m = (pu - pm) / (yu - ym)
    n = pm / (m * ym)
    C = pm / ym ** (1 / n)
    yk = (C / (k * z)) ** (n / (n - 1))
    if y <= yk:
        p = k * z * y
    elif y <= ym:
        p = C * y ** (1 / n)
    elif y <= yu:
        p = pm + m * (y - ym)
    else:
        p = pu
    return min(p, k * z * y)


def py_cemented_silt():
    # c-phi soil, formula as written in this script from the engine's
    # documented criterion: frictional part Ps of Reese sand (above), cohesive
    # part Pc = c b min(3 + g z/c + 0.5 z/b, 9); pu = A Ps + Pc at 3b/80
    # (A = 0.88 below z/b = 5, static), pm = 1.5 (Ps + Pc) at b/60; the sand
    # curve's shape between.
    g, c, phi_d, k = 9.0, 20.0, 30.0, 40000.0

    def f(z, y):
        b = SI_B
        assert z / b >= 5.0
        ps = sand_ps(g, phi_d, z, b)
        pc = c * b * min(3 + 0.5 * z / b + g * z / c, 9.0)
        return sand_shape(0.88 * ps + pc, 1.5 * (ps + pc), k, z, y)
    return f


def py_liquefied_sand():
    # Rollins et al. (2005), 0.3 m pile, z in m, y in mm, p in kN/m:
    # A = 3e-7 (z+1)^6.05, B = 2.80 (z+1)^0.11, C = 2.85 (z+1)^-0.41,
    # p = Pd A (B y)^C up to 15 kN/m times Pd at 150 mm at most;
    # diameter factor Pd = 3.81 ln(b) + 5.6 (b in m).
    def f(z, y):
        b = SI_B
        pd = 3.81 * math.log(b) + 5.6
        A = 3.0e-7 * (z + 1) ** 6.05
        B = 2.80 * (z + 1) ** 0.11
        C = 2.85 * (z + 1) ** -0.41
        p150 = A * (150 * B) ** C
        ymm = y * 1000.0
        return min(pd * A * (B * ymm) ** C, pd * min(p150, 15.0))
    return f


def py_weak_rock():
    # Reese (1997): ar = 1 - (2/3) RQD/100; xr <= 3b: pur = ar qu b (1 + 1.4 xr/b),
    # Kir = Eir (100 + 400 xr/(3b)); deeper: pur = 5.2 ar qu b, Kir = 500 Eir;
    # yrm = krm b; yA = (pur / (2 yrm^0.25 Kir))^1.333;
    # p = Kir y (y < yA), min(0.5 pur (y/yrm)^0.25, pur) beyond.
    qu, eir, rqd, krm = 2000.0, 2.0e5, 50.0, 0.0002

    def f(z, y):
        b = SI_B
        ar = 1 - 2.0 / 3.0 * rqd / 100
        if z <= 3 * b:
            pur = ar * qu * b * (1 + 1.4 * z / b)
            kir = eir * (100 + 400 * z / (3 * b))
        else:
            pur = 5.2 * ar * qu * b
            kir = 500 * eir
        yrm = krm * b
        ya = (pur / (2 * yrm ** 0.25 * kir)) ** 1.333
        return kir * y if y < ya else min(0.5 * pur * (y / yrm) ** 0.25, pur)
    return f


def py_vuggy():
    # Reese & Nyman (1978): c' = qu/2, y1 = 0.0004 b, p1 = 0.8 b c';
    # p = 2000 c' y (y < y1), p1 + 100 c' (y - y1) up to b c'.
    qu = 20000.0

    def f(z, y):
        b = SI_B
        cp = qu / 2
        y1 = 0.0004 * b
        return 2000 * cp * y if y < y1 else 0.8 * b * cp + 100 * cp * (y - y1)
    return f


def py_piedmont():
    # Simpson & Brown (2003), SPT: Ei = 22 N60 psi (per unit deflection and
    # width) = 151.685 kPa N60 per 0.0254 m; y1 = 0.001 b, y2 = 0.0375 b;
    # p = Ei b y (y < y1), Ei b y (1 - 0.216247 ln(1000 y / b)) to y2,
    # 0.008112 b^2 Ei beyond (the value at y2).
    def f(z, y):
        b = SI_B
        n60 = lin(20.0, 40.0, z)
        ei = 151.68465995788574 * n60 / 0.0254
        if y < 0.001 * b:
            return ei * b * y
        if y < 0.0375 * b:
            return ei * b * y * (1 - 0.21624703162973105 * math.log(1000 * y / b))
        return 0.008112028136109242 * b * b * ei
    return f


def py_loess():
    # Johnson et al. (2006): pu0 = 0.409 qc, pu = b pu0 / (1 + 0.24 ln N),
    # Ei = pu / yref, yref = 0.117 in = 0.0029718 m;
    # p = Ei y / (1 + (1 + 0.1 exp(-y/yref)) y / yref).  N = 2 cycles here.
    N = 2.0

    def f(z, y):
        b = SI_B
        qc = lin(3000.0, 5000.0, z)
        yref = 0.0029718
        pu = b * 0.409 * qc / (1 + 0.24 * math.log(N))
        ei = pu / yref
        return ei * y / (1 + (1 + 0.1 * math.exp(-y / yref)) * y / yref)
    return f


def py_elastic_subgrade():
    # Linear subgrade: p = Es b y, Es linear with depth between the layer's
    # top and bottom values.
    def f(z, y):
        return lin(20000.0, 60000.0, z) * SI_B * y
    return f


USER_TOP = [(0.0, 0.0), (0.01, 100.0), (0.05, 250.0), (0.2, 300.0)]
USER_BOT = [(0.0, 0.0), (0.01, 300.0), (0.05, 600.0), (0.2, 700.0)]


def py_user():
    # User-input curves: p linear in y on each curve, then linear in depth
    # between the top curve (depth 0) and the bottom curve (depth 20 m).
    def on(curve, y):
        if y >= curve[-1][0]:
            return curve[-1][1]
        for (y0, p0), (y1, p1) in zip(curve, curve[1:]):
            if y0 <= y <= y1:
                return p0 + (p1 - p0) * (y - y0) / (y1 - y0)
        return 0.0

    def f(z, y):
        return lin(on(USER_TOP, y), on(USER_BOT, y), z)
    return f


def user_lines(gamma, pts):
    return "%r %d\n" % (gamma, len(pts)) + "".join("%r %r\n" % t for t in pts)


PY_MODELS = [
    # code, name, layer lines, reference, source, loading, unit weight
    (1, "Soft clay (static)", "8.0 20.0 0.02\n8.0 30.0 0.02\n",
     py_soft_clay(0.5), "Matlock (1970)", "STATIC     0"),
    (1, "Soft clay (cyclic)", "8.0 20.0 0.02\n8.0 30.0 0.02\n",
     py_soft_clay_cyclic(), "Matlock (1970)", "CYCLIC   100", (2.0, 8.0)),
    (15, "Soft clay with J = 0.25", "8.0 20.0 0.02 0.25\n8.0 30.0 0.02 0.25\n",
     py_soft_clay(0.25), "Matlock (1970)", "STATIC     0"),
    (2, "Stiff clay with free water (static)",
     "9.0 100.0 0.005 135000.0\n9.0 100.0 0.005 135000.0\n",
     py_stiff_clay_water(), "Reese, Cox & Koop (1975)", "STATIC     0",
     (4.0, 8.0)),
    (2, "Stiff clay with free water (cyclic)",
     "9.0 100.0 0.005 135000.0\n9.0 100.0 0.005 135000.0\n",
     py_stiff_clay_water_cyclic(), "Reese, Cox & Koop (1975)", "CYCLIC   100",
     (4.0, 8.0)),
    (3, "Stiff clay without free water (static)",
     "9.0 100.0 0.005\n9.0 100.0 0.005\n", py_stiff_clay_no_water(),
     "Welch & Reese (1972)", "STATIC     0"),
    (3, "Stiff clay without free water (cyclic, 100 cycles)",
     "9.0 100.0 0.005\n9.0 100.0 0.005\n", py_stiff_clay_no_water_cyclic(100.0),
     "Welch & Reese (1972)", "CYCLIC   100"),
    (4, "Stiff clay without free water, k = 30000 kN/m³",
     "9.0 100.0 0.005 30000.0\n9.0 100.0 0.005 30000.0\n",
     py_stiff_clay_no_water(30000.0), "Welch & Reese (1972), initial k line",
     "STATIC     0"),
    (6, "API sand (static)", "10.0 35.0 16300.0\n10.0 35.0 16300.0\n",
     py_api_sand(), "API RP 2A; Reese, Cox & Koop (1974)", "STATIC     0"),
    (6, "API sand (cyclic)", "10.0 35.0 16300.0\n10.0 35.0 16300.0\n",
     py_api_sand_cyclic(), "API RP 2A; Reese, Cox & Koop (1974)", "CYCLIC   100"),
    (5, "Reese sand (static)", "10.0 35.0 16300.0\n10.0 35.0 16300.0\n",
     py_reese_sand(False), "Reese, Cox & Koop (1974)", "STATIC     0", (6.0, 10.0)),
    (5, "Reese sand (cyclic)", "10.0 35.0 16300.0\n10.0 35.0 16300.0\n",
     py_reese_sand(True), "Reese, Cox & Koop (1974)", "CYCLIC   100", (6.0, 10.0)),
    (11, "Cemented silt (static)",
     "9.0 20.0 30.0 0.01 40000.0\n9.0 20.0 30.0 0.01 40000.0\n",
     py_cemented_silt(), "formula written in the script from the engine's "
     "documented c-φ criterion (not checked against a publication)",
     "STATIC     0", (6.0, 10.0)),
    (7, "Liquefied sand", "9.0\n9.0\n", py_liquefied_sand(),
     "Rollins et al. (2005)", "STATIC     0", (2.0, 5.0)),
    (8, "Weak rock", "22.0 2000.0 200000.0 50.0 0.0002\n"
     "22.0 2000.0 200000.0 50.0 0.0002\n", py_weak_rock(), "Reese (1997)",
     "STATIC     0"),
    (9, "Vuggy limestone", "22.0 20000.0\n22.0 20000.0\n", py_vuggy(),
     "Reese & Nyman (1978)", "STATIC     0"),
    (10, "Piedmont residual soil (SPT)",
     "18.0 1 20.0 0.0 0.0 0.0\n18.0 1 40.0 0.0 0.0 0.0\n", py_piedmont(),
     "formula written in the script, after Simpson & Brown (2003)",
     "STATIC     0"),
    (12, "Loess (2 cycles)", "15.0 3000.0\n15.0 5000.0\n", py_loess(),
     "formula written in the script, after Johnson et al. (2006)",
     "CYCLIC     2"),
    (13, "Elastic subgrade", "18.0 20000.0\n18.0 60000.0\n",
     py_elastic_subgrade(), "linear subgrade, p = Es·b·y", "STATIC     0"),
    (14, "User-input curves", user_lines(18.0, USER_TOP) + user_lines(18.0, USER_BOT),
     py_user(), "linear interpolation of the input curves", "STATIC     0"),
]


# Matlock's cyclic plateau is 0.72 pu; the engine uses 0.5·3^(1/3) = 0.72112,
# the static curve's value at 3 y50, so that the cyclic curve is continuous
# there: a difference of 0.16 % of pu by design, hence a wider tolerance.
PY_TOL = {"Soft clay (cyclic)": 0.002}


def validate_py(eng):
    grp = "p-y curves"
    NOTES[grp] = (
        "SI units, elastic pile of 1.0 m diameter, 15 m long, one layer from "
        "the head (ground surface) to 20 m, \"PrintPYCurves YES\" at 2 m and "
        "6 m; every Line 8 point of each curve is compared with the formula "
        "written out in tools/validate.py at the engine's y. Error = largest "
        "|p_engine − p_formula| over the curve, divided by the curve's largest "
        "p. Engine and reference columns give p at the curve's last point "
        "(kN/m). The Piedmont and loess formulas are checked as written in "
        "the script; their correlation constants were not re-checked against "
        "the papers. Stiff clay with free water is checked below z/b = 3.3, "
        "where the published As = 0.6 (the engine's As above that depth is a "
        "polynomial fit of the published figure). "
        "Reese sand is checked below z/b = 5 only, where the "
        "published factors are A = 0.88 and B = 0.50 (static) or 0.55 "
        "(cyclic); its shallower A and B are read from the published figures "
        "and are not checked here. Cyclic soft clay: Matlock's plateau is "
        "0.72·pu; the engine uses 0.5·3^⅓·pu = 0.7211·pu (the static curve at "
        "3·y50, so that the curve is continuous), 0.16 % higher, hence the "
        "0.2 % tolerance. A point that lies exactly on a branch boundary "
        "where the published branches do not meet (stiff clay with free "
        "water at 6·As·y50: 0.055·5^1.25 = 0.4112 against 0.411) is compared "
        "with the nearer branch. Cyclic stiff clay with free water is checked "
        "below z/b = 3.3 too, where Ac = 0.3. Cemented silt is checked below "
        "z/b = 5 against its formula as the engine documents it (sand "
        "wedge/flow-around part times A = 0.88 plus the clay part, with "
        "pm = 1.5·(Ps + Pc) at b/60): no publication of that exact form could "
        "be cited with confidence here, so this row shows that the engine "
        "computes its documented curve, not that the curve is the published "
        "one. Not checked: Reese sand and cemented silt above z/b = 5; massive rock is not "
        "available for lateral analysis and frozen soil has no p-y curves.")
    for model in PY_MODELS:
        code, name, lines, ref, src, load = model[:6]
        depths = model[6] if len(model) > 6 else PY_DEPTHS
        run = "py_%d_%s" % (code, re.sub(r"\W+", "_", name).strip("_").lower())
        text = (title("p-y curve check: " + name)
                + options(units="SI", loading=load, maxdefl=0.5, tol=2.54e-7,
                          pycurves=True)
                + elastic_section(15.0, 2.5e7, 1000.0, 785398.0, 4.9087e10)
                + "SOIL LAYERS\n1\n%d 0.0 20.0\n%s" % (code, lines)
                + loading([(1, 10.0, 0.0, 0.0, False)])
                + "DEPTHS OF PRINTED P-Y CURVES\n%d\n" % len(depths)
                + "".join("%d %r\n" % (i, d) for i, d in enumerate(depths, 1))
                + "END\n")
        eng.run(run, text)
        curves = py_curves_of(os.path.join(eng.work, "out_" + run, run + ".plt"))
        if len(curves) != len(depths):
            add(grp, "%s: %d curves printed for %d depths" % (
                name, len(curves), len(depths)), 0.0, 0.0, 0.0, src, err=1.0)
        for depth, pts in curves:
            # A point on a branch boundary of a curve whose published
            # branches do not meet exactly is compared with the nearer side
            # (y is printed to 7 digits, so +-1e-6 is within its resolution).
            refs = [min((ref(depth, y * (1 + e)) for e in (0.0, -1e-6, 1e-6)),
                        key=lambda r: abs(r - p)) for y, p in pts]
            scale = max(abs(r) for r in refs) or 1.0
            err = max(abs(p - r) for (_, p), r in zip(pts, refs)) / scale
            add(grp, "%s, depth %g m (%d points)" % (name, depth, len(pts)),
                pts[-1][1], refs[-1], PY_TOL.get(name, 1.0e-4), src, err=err)


# ---------------------------------------------------------------------------
# 6. Section capacities by hand
# ---------------------------------------------------------------------------

def validate_sections(eng):
    grp = "Section capacities"
    soil = "SOIL LAYERS\n1\n13 0.0 60.0\n110.0 50.0\n110.0 50.0\n"
    # Steel pipe: Z = (D^3 - (D - 2t)^3) / 6, Mp = Fy Z.
    D, t, fy, E = 24.0, 0.5, 50000.0, 29.0e6
    text = (title("Steel pipe plastic moment") + options()
            + "SECTIONS\n1\n1\n4\n50.0\n%r\n%r\n%r\n%r\n" % (D, t, fy, E)
            + soil + loading([(1, 1000.0, 0.0, 0.0, False)]) + "END\n")
    p = eng.run("pipe", text)
    mn = p.values(4)[0][2]                     # in-kips
    zpl = (D ** 3 - (D - 2 * t) ** 3) / 6
    add(grp, "Steel pipe 24 × 0.5 in, Fy = 50 ksi: Mn (in-kips)", mn,
        fy * zpl / 1000, 0.02,
        "Mp = Fy·Z, Z = (D³ − (D − 2t)³)/6 (plastic modulus of a tube)")

    # Rectangular reinforced section, ACI Whitney stress block with strain
    # compatibility: eps_cu = 0.003, a = beta1 c, 0.85 f'c a b, steel
    # elastic-perfectly plastic; bars symmetric at d' and d.
    h, w, fc, fyb, Es = 24.0, 18.0, 4000.0, 60000.0, 29.0e6
    cover, ab, nb = 2.5, 1.0, 3          # to bar centres, in2 per bar, bars per face
    bars = []
    for face in (1, -1):
        for j in range(nb):
            x = -w / 2 + cover + j * (w - 2 * cover) / (nb - 1)
            bars.append((x, face * (h / 2 - cover)))
    btext = "".join("%d 8 1.128 %r %r %r\n" % (i, ab, x, y)
                    for i, (x, y) in enumerate(bars, 1))
    text = (title("Rectangular reinforced section") + options()
            + "SECTIONS\n1\n1\n0\n50.0\n%r\n%r\n%r\n0.75\n" % (h, w, fc)
            + "Use default concrete tensile strength\n"
            "Use internal stress-strain curve for concrete\n"
            "Rebar Arrangement Not Same As Section Above\n"
            "Rebar in noncircular pattern\n%r\n%r\n%d\n" % (fyb, Es, len(bars))
            + btext + soil + loading([(1, 1000.0, 0.0, 0.0, False)]) + "END\n")
    p = eng.run("rect_rc", text)
    mn = p.values(4)[0][2]
    beta1 = 0.85 if fc <= 4000 else max(0.65, 0.85 - 0.05 * (fc - 4000) / 1000)
    ds = [h / 2 - y for _, y in bars]         # depths from compression face

    def force(c):
        a = beta1 * c
        f = 0.85 * fc * a * w
        for d in ds:
            eps = 0.003 * (c - d) / c
            s = max(-fyb, min(fyb, Es * eps))
            if d < a:
                s -= 0.85 * fc                # displaced concrete
            f += s * ab
        return f
    lo, hi = 0.1, h
    for _ in range(200):
        mid = (lo + hi) / 2
        if force(mid) > 0:
            hi = mid
        else:
            lo = mid
    c = (lo + hi) / 2
    a = beta1 * c
    mref = 0.85 * fc * a * w * (h / 2 - a / 2)
    for d in ds:
        eps = 0.003 * (c - d) / c
        s = max(-fyb, min(fyb, Es * eps))
        if d < a:
            s -= 0.85 * fc
        mref += s * ab * (h / 2 - d)
    add(grp, "Rectangular 24 × 18 in, 3+3 bars of 1 in², f'c = 4 ksi: "
        "Mn (in-kips)", mn, mref / 1000, 0.03,
        "ACI 318 equivalent rectangular stress block (Whitney), "
        "strain compatibility, εcu = 0.003")

    # Drilled shaft before cracking: transformed section
    # EI = Ei (pi D^4/64 + (n - 1) sum As y^2), n = Es/Ei.
    D, fc, nbar, abar, dbar, cov = 36.0, 4000.0, 12, 1.0, 1.128, 3.0
    text = (title("Drilled shaft uncracked stiffness") + options()
            + "SECTIONS\n1\n1\n1\n50.0\n%r\n%r\n0.75\n" % (D, fc)
            + "Use default concrete tensile strength\n"
            "Use internal stress-strain curve for concrete\n"
            "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
            "%r\n%r\n%d\n1\n%r\n%r\n%r\n0.0\n" % (fyb, Es, nbar, dbar, abar, cov)
            + soil + loading([(1, 1000.0, 0.0, 0.0, False)]) + "END\n")
    p = eng.run("shaft_ei", text)
    ei1 = p.values(5)[0][1] * 1000.0          # kip-in2 -> lb-in2
    ec = 57000.0 * math.sqrt(fc)
    e0 = 1.7 * fc / ec                         # strain at peak of the parabola
    ei_t = 2 * fc / e0                         # initial tangent of the parabola
    rbar = D / 2 - cov - dbar / 2
    sum_y2 = sum(abar * (rbar * math.cos(2 * math.pi * i / nbar)) ** 2
                 for i in range(nbar))
    i_g = math.pi * D ** 4 / 64

    def transformed(emod):
        return emod * (i_g + (Es / emod - 1) * sum_y2)
    NOTES[grp] = (
        "US units; thrust 0. The nominal capacity is Line 4's value "
        "(moment at an extreme compressive strain of 0.003, or the last point "
        "of the steel pipe's moment–curvature table). The drilled shaft's "
        "first Line 5 point (smallest curvature) is compared with the "
        "transformed uncracked section; the concrete law is the parabola "
        "σ = f'c(2u − u²), u = ε/ε0, ε0 = 1.7·f'c/Ec, Ec = 57000√f'c psi, whose "
        "initial tangent is 2f'c/ε0 = Ec/0.85 = %.0f psi, 17.6 %% above Ec. "
        "With Ec itself the transformed section gives EI = %.4e lb-in², "
        "and the engine's value is %.1f %% above it: the uncracked stiffness "
        "follows the law's initial tangent, not Ec."
        % (ei_t, transformed(ec), 100 * (ei1 / transformed(ec) - 1)))
    add(grp, "Drilled shaft 36 in, 12 bars of 1 in²: uncracked EI (lb-in²)",
        ei1, transformed(ei_t), 0.015,
        "transformed section: EI = Ei(πD⁴/64 + (n − 1)ΣAs·y²), n = Es/Ei, "
        "Ei = 2f'c/ε0, bar circle radius D/2 − cover − db/2")


# ---------------------------------------------------------------------------
# 7. Statics of every example
# ---------------------------------------------------------------------------
# With V = EI y''' + Q y', V' = p + q (p soil reaction, q distributed load):
#   integral (p + q) dx = -Vhead                       (force)
#   integral x (p + q) dx = Mhead + Q (y_head - y_tip)   (moment about head)
# The integrals are trapezoidal sums over the Line 10 nodes.

KEYWORDS = ("TITLE", "OPTIONS", "SECTIONS", "AXIAL THRUST LOADS", "SOIL LAYERS",
            "TIP SHEAR", "PILE BATTER AND SLOPE", "GROUPEFF",
            "GROUP EFFECT FACTORS", "LRFD LOADS", "LRFD FACTORS AND CASES",
            "LOADING", "SOIL MOVEMENTS", "DEPTHS OF PRINTED P-Y CURVES", "END")


def input_sections(path):
    """Lines of each keyword section of an input file (the last one wins)."""
    with open(path) as f:
        lines = [ln.rstrip() for ln in f.read().splitlines()]
    secs, cur = {}, None
    for ln in lines[1:]:
        if ln in KEYWORDS:
            if ln == "END":
                break
            cur = secs[ln] = []
        elif cur is not None:
            cur.append(ln)
    return secs


def tokens(lines):
    out = []
    for ln in lines:
        out += ln.replace(",", " ").split()
    return out


def num(t):
    return float(t.replace("D", "E").replace("d", "e"))


def head_loads(path):
    """Head load cases of an input: list of (type, cond1, cond2, thrust,
    distributed points) for the ordinary cases or the LRFD combinations
    (None for a combination whose groups carry distributed loads)."""
    secs = input_sections(path)
    if "UseLRFD YES" not in secs.get("OPTIONS", []):
        t = tokens(secs["LOADING"])
        n = int(t[0])
        cases = [t[1 + 6 * c: 7 + 6 * c] for c in range(n)]
        pos = 1 + 6 * n
        m = int(t[pos])
        dist = [(num(t[pos + 2 + 3 * j]), num(t[pos + 3 + 3 * j]))
                for j in range(m)]
        return [(int(v[1]), num(v[2]), num(v[3]), num(v[4]), dist)
                for v in cases]
    # LRFD: factored loads = sum over load types of factor x group totals;
    # a battered pile turns them into shear across and force along the pile.
    t = tokens(secs["LRFD LOADS"])
    ng, pos, tot, has_dist = int(t[0]), 1, {}, set()
    for _ in range(ng):
        typ = int(t[pos + 1])
        d = int(t[pos + 5])
        a = tot.setdefault(typ, [0.0, 0.0, 0.0])
        for j in range(3):
            a[j] += num(t[pos + 2 + j])
        if d > 0:
            has_dist.add(typ)
        pos += 6 + 3 * d
    fl = secs["LRFD FACTORS AND CASES"]
    nc = int(fl[0].split()[0])
    beta = 0.0
    if "PILE BATTER AND SLOPE" in secs:
        beta = math.radians(num(tokens(secs["PILE BATTER AND SLOPE"])[1]))
    out, i = [], 1
    for _ in range(nc):
        vals = tokens([fl[i]])
        while len(vals) < 16:                 # free form: may run on
            i += 1
            vals += tokens([fl[i]])
        f = [num(x) for x in vals[1:14]]
        i += 2                                 # then the name line
        if any(f[tp - 1] > 0 for tp in has_dist):
            out.append(None)
            continue
        h, m, v = (sum(f[tp - 1] * tot[tp][j] for tp in tot) for j in range(3))
        if abs(beta) > 1.0e-6:
            h, v = (math.cos(beta) * h + math.sin(beta) * v,
                    -math.sin(beta) * h + math.cos(beta) * v)
        out.append((1, h, m, v, []))
    return out


def dist_load(dist, x):
    if not dist or x < dist[0][0] or x > dist[-1][0]:
        return 0.0
    for (x0, w0), (x1, w1) in zip(dist, dist[1:]):
        if x0 <= x <= x1:
            return w0 if x1 == x0 else w0 + (w1 - w0) * (x - x0) / (x1 - x0)
    return dist[-1][1]


def trapz(xs, f):
    return sum((f[i] + f[i + 1]) / 2 * (xs[i + 1] - xs[i])
               for i in range(len(xs) - 1))


def validate_statics(eng):
    grp = "Statics of the examples"
    skipped = []
    src = "statics of the whole pile (see above)"
    for path in sorted(glob.glob(os.path.join(EXAMPLES_DIR[0], "*.inp"))):
        name = os.path.basename(path)
        try:
            p = eng.run_file(path)
        except (RuntimeError, subprocess.TimeoutExpired) as e:
            add(grp, "%s: %s" % (name, e), 0.0, 0.0, 0.0, src, err=1.0)
            continue
        if not p.values(9):
            skipped.append(name + " (no lateral analysis)")
            continue
        try:
            cases = head_loads(path)
        except (KeyError, ValueError, IndexError):
            add(grp, name + ": head loads not readable by this script",
                0.0, 0.0, 0.0, src, err=1.0)
            continue
        for ci, case in enumerate(cases, 1):
            nodes = p.nodes(ci)
            if case is None or not nodes:
                skipped.append("%s case %d (LRFD distributed load)" % (name, ci))
                continue
            typ, c1, c2, q, dist = case
            vh = c1 if typ in (1, 2, 3) else p.values(13)[ci - 1][0]
            mh = c2 if typ in (1, 4) else nodes[0][2]
            xs = [r[0] for r in nodes]
            f = [r[4] + dist_load(dist, r[0]) for r in nodes]
            fint = trapz(xs, f)
            mint = trapz(xs, [fi * x for fi, x in zip(f, xs)])
            # A monopile (PISA) pile: its distributed moment m enters the
            # moment balance (Line 21, one row per node and case).
            pisa = p.values(21)[(ci - 1) * len(nodes): ci * len(nodes)]
            if pisa:
                mint -= trapz(xs, [r[2] for r in pisa])
            qres = trapz(xs, [dist_load(dist, x) for x in xs])
            vt, mt, yh, yt = nodes[-1][3], nodes[-1][2], nodes[0][1], nodes[-1][1]
            fref = vt - vh
            mref = xs[-1] * vt - (mt - mh) - q * (yt - yh)
            mmax = max(abs(r[2]) for r in nodes)
            add(grp, "%s case %d: ∫(p+q)dx vs V_tip − V" % (name, ci), fint,
                fref, 0.005, src, err=(fint - fref) / (abs(vh) + abs(qres)))
            add(grp, "%s case %d: ∫x(p+q)dx%s vs L·V_tip + M − M_tip + "
                "Q·(y_head − y_tip)" % (name, ci, " − ∫m dx" if pisa else ""), mint, mref, 0.005, src,
                err=(mint - mref) / mmax)
    NOTES[grp] = (
        "Every examples/*.inp at the time of the run. With V = EI·y‴ + Q·y′ "
        "(the shear the engine reports) and V′ = p + q (p soil reaction, q "
        "distributed load), the whole pile balances when "
        "∫(p+q)dx = V_tip − V and ∫x(p+q)dx = L·V_tip + M − M_tip + "
        "Q·(y_head − y_tip), where V_tip, M_tip are the tip node's values "
        "(0 without tip shear). V, M and Q are the example's own LOADING "
        "values (for loading types 2 to 5 the value the input does not give "
        "is taken from Line 13 or the head node of Line 10; LRFD "
        "combinations are factored here from the input's load groups). The "
        "integrals are trapezoidal sums over the Line 10 nodes. Errors: force "
        "relative to |V| plus the distributed-load resultant, moment relative "
        "to the largest |M| along the pile. On a monopile with PISA layers "
        "the tip node carries the base shear in V_tip and the base moment in "
        "M_tip, and the distributed moment m (Line 21) adds −∫m dx to the "
        "left side of the moment balance."
        + (" Not checked: " + "; ".join(skipped) + "." if skipped else ""))


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

def fmt(v):
    if v == 0:
        return "0"
    a = abs(v)
    if 1e-3 <= a < 1e6:
        return "%.6g" % v
    return "%.5e" % v


def fmt_err(f):
    if f.kind == "abs":
        return "%+.3f" % f.error
    if f.kind == "h":
        return "%+.3f h" % f.error
    return "%+.3g %%" % (100 * f.error)


def fmt_tol(f):
    if f.kind == "abs":
        return "%g" % f.tol
    if f.kind == "h":
        return "%g h" % f.tol
    return "%g %%" % (100 * f.tol)


GROUPS = ["Semi-infinite elastic beam", "Soil modulus proportional to depth",
          "Pile-head stiffness", "Length study", "p-y curves",
          "Section capacities", "Statics of the examples"]


def markdown():
    out = ["# Ormyx validation report", "",
           "This page is generated by `make validate` (tools/validate.py); do "
           "not edit it by hand. Each figure runs the engine on an input "
           "written by the script and compares a value from the plot file "
           "with a reference computed in the script from the closed form or "
           "published formula written out there, or by the independent "
           "numerical method named. The ctest `Validation` runs the same "
           "script with `--check` and fails when any error exceeds its "
           "tolerance.", "",
           "Error = (engine − reference)/reference unless the group says "
           "otherwise; \"h\" = pile increments.", "",
           "%d figures, %d within tolerance." % (
               len(FIGS), sum(f.ok for f in FIGS)), ""]
    for g in GROUPS:
        figs = [f for f in FIGS if f.group == g]
        if not figs:
            continue
        out += ["## " + g, "", NOTES.get(g, ""), "",
                "| Figure | Engine | Reference | Error | Tolerance | Source |",
                "|---|---|---|---|---|---|"]
        for f in figs:
            out.append("| %s | %s | %s | %s | %s%s | %s |" % (
                f.name, fmt(f.engine), fmt(f.reference), fmt_err(f),
                fmt_tol(f), "" if f.ok else " **exceeded**", f.source))
        out.append("")
    out += ["## References", "",
            "- API RP 2A-WSD, *Planning, Designing and Constructing Fixed "
            "Offshore Platforms*, American Petroleum Institute.",
            "- ACI 318, *Building Code Requirements for Structural Concrete*, "
            "American Concrete Institute.",
            "- Hetényi, M. (1946). *Beams on Elastic Foundation*. University "
            "of Michigan Press.",
            "- Johnson, R., Parsons, R., Dapp, S., Brown, D. (2006). Soil "
            "characterization and p-y curve development for loess. Kansas "
            "Department of Transportation.",
            "- Matlock, H. (1970). Correlations for design of laterally "
            "loaded piles in soft clay. OTC 1204.",
            "- Matlock, H., Reese, L. C. (1960). Generalized solutions for "
            "laterally loaded piles. J. Soil Mech. Found. Div., ASCE, 86(SM5).",
            "- Reese, L. C. (1997). Analysis of laterally loaded piles in weak "
            "rock. J. Geotech. Geoenviron. Eng., ASCE, 123(11).",
            "- Reese, L. C., Cox, W. R., Koop, F. D. (1974). Analysis of "
            "laterally loaded piles in sand. OTC 2080.",
            "- Reese, L. C., Cox, W. R., Koop, F. D. (1975). Field testing and "
            "analysis of laterally loaded piles in stiff clay. OTC 2312.",
            "- Reese, L. C., Nyman, K. J. (1978). Field load tests of instrumented "
            "drilled shafts at Islamorada, Florida. Report to Girdler "
            "Foundation and Exploration Corp.",
            "- Reese, L. C., Van Impe, W. F. (2001). *Single Piles and Pile "
            "Groups Under Lateral Loading*. Balkema.",
            "- Rollins, K. M., Gerber, T. M., Lane, J. D., Ashford, S. A. "
            "(2005). Lateral resistance of a full-scale pile group in "
            "liquefied sand. J. Geotech. Geoenviron. Eng., ASCE, 131(1).",
            "- Simpson, M., Brown, D. A. (2003). Development of p-y curves for "
            "Piedmont residual soils. Auburn University.",
            "- Welch, R. C., Reese, L. C. (1972). Laterally loaded behavior of "
            "drilled shafts. Research Report 3-5-65-89, Center for Highway "
            "Research, University of Texas at Austin.", ""]
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--ormyx", default=os.environ.get("ORMYX"),
                    help="path of the ormyx command (or env ORMYX)")
    ap.add_argument("--write", metavar="FILE", help="write the markdown page")
    ap.add_argument("--check", action="store_true",
                    help="exit 1 when a figure exceeds its tolerance")
    ap.add_argument("--examples", metavar="DIR", default=EXAMPLES_DIR[0],
                    help="folder of the inputs whose statics are checked")
    args = ap.parse_args()
    EXAMPLES_DIR[0] = args.examples
    if not args.ormyx:
        ap.error("give --ormyx PATH or set ORMYX")
    with tempfile.TemporaryDirectory(prefix="ormyx_validate_") as work:
        eng = Engine(os.path.abspath(args.ormyx), work)
        for step in (validate_semi_infinite, validate_matlock_reese,
                     validate_stiffness, validate_length_study, validate_py,
                     validate_sections, validate_statics):
            try:
                step(eng)
            except (RuntimeError, IndexError, ValueError, KeyError) as e:
                add("Statics of the examples" if step is validate_statics
                    else GROUPS[[validate_semi_infinite, validate_matlock_reese,
                                 validate_stiffness, validate_length_study,
                                 validate_py, validate_sections].index(step)],
                    "%s did not complete: %s" % (step.__name__, e), 0.0, 0.0,
                    0.0, "-", err=1.0)
    bad = [f for f in FIGS if not f.ok]
    for f in FIGS:
        print("%-4s %-40s %-70s eng %-14s ref %-14s err %-14s tol %s" % (
            "ok" if f.ok else "FAIL", f.group[:40], f.name[:70], fmt(f.engine),
            fmt(f.reference), fmt_err(f), fmt_tol(f)))
    print("%d figures, %d outside tolerance" % (len(FIGS), len(bad)))
    if args.write:
        with open(args.write, "w") as f:
            f.write(markdown())
    if args.check and bad:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
