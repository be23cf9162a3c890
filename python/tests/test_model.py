"""ormyx.Model: the builder against model files written independently (by the
converter, and by hand from docs/model-format.md), validation errors that
name the key, and runs of models against runs of the positional inputs."""

from __future__ import annotations

import tomllib
from dataclasses import replace
from pathlib import Path

import pytest

import ormyx
import ormyx.model as om
from conftest import EXAMPLES

DATA = Path(__file__).resolve().parent / "data"


def us_soft_clay() -> om.Model:
    """examples/us_soft_clay.inp, built in code."""
    return om.Model(
        units="uscs",
        title="Drilled shaft, 48 in diameter, 66 ft long, 16 bars No. 10, 4000 psi concrete",
        description=[
            "Soft clay (0 to 20 ft) over stiff clay without free water (20 to 80 ft)",
            "One load case: 67.4 kips of shear, 75 kip-ft of moment, 225 kips of axial thrust",
            "US customary units: pounds, inches, feet",
            "The US form of examples/si_drilled_shaft.inp (300 kN, 100 kN-m, 1000 kN; 20 m)",
        ],
        printed_py_depths=[3, 26],
        options=om.Options(max_iterations=300, print_py_curves=True),
        sections=[om.DrilledShaft(
            length=66, diameter=48,
            concrete=om.Concrete(strength=4000, max_aggregate_size=0.75),
            rebar=om.CircleRebar(yield_stress=60000, modulus=29.0e6, positions=16, bar_diameter=1.27,
                                 bar_area=1.27, cover=3))],
        layers=[
            om.SoftClay(top=0, bottom=20, effective_unit_weight=110, cohesion=(400, 650), epsilon_50=0.02),
            om.StiffClayWithoutFreeWater(top=20, bottom=80, effective_unit_weight=(120, 125),
                                         cohesion=(2000, 3000), epsilon_50=(0.007, 0.005)),
        ],
        load_cases=[om.ShearMoment(shear=67400, moment=900000, axial_thrust=225000)],
    )


def us_pipe_api_sand() -> om.Model:
    """examples/us_pipe_api_sand.inp, built in code."""
    return om.Model(
        units="uscs",
        title="Open-ended steel pipe pile, 24 in x 0.5 in wall, 80 ft long, Fy = 50 ksi",
        description=[
            "API sand: medium dense, moist to 10 ft, submerged below (water table at 10 ft)",
            "One load case: 30 kips of shear at the ground line, no moment, 150 kips of thrust",
            "US customary units: pounds, inches, feet",
            "Static loading; k of the API charts (90 pci moist, 60 pci submerged)",
        ],
        sections=[om.SteelPipe(length=80, diameter=24, wall_thickness=0.5, yield_stress=50000, modulus=29.0e6)],
        layers=[
            om.ApiSand(top=0, bottom=10, effective_unit_weight=115, friction_angle=34, subgrade_modulus=90),
            om.ApiSand(top=10, bottom=90, effective_unit_weight=(57.6, 62.6), friction_angle=(34, 36),
                       subgrade_modulus=60),
        ],
        load_cases=[om.ShearMoment(shear=30000, moment=0, axial_thrust=150000)],
    )


BUILDERS = {"us_soft_clay": us_soft_clay, "us_pipe_api_sand": us_pipe_api_sand}


def rebuilt(model: om.Model) -> om.Model:
    """The model made again from its repr: the constructors of the builder,
    called with every key by name, as code that builds it would call them."""
    return eval(repr(model), {name: getattr(om, name) for name in om.__all__})


@pytest.mark.parametrize("name", sorted(BUILDERS))
def test_builder_gives_the_document_written_by_hand(name):
    # The model files in tests/data were written by hand from the format's
    # documentation, independently of the package.
    path = DATA / (name + ".toml")
    built = BUILDERS[name]()
    assert built.to_dict() == tomllib.loads(path.read_text())
    assert om.Model.load(path) == built
    assert om.Model.from_toml(built.to_toml()) == built and rebuilt(built) == built


def covers(written, given) -> bool:
    """Every key given has its value in what was written (which adds the
    defaults); one number given for a soil value is written as [v, v]."""
    if isinstance(given, dict):
        return isinstance(written, dict) and all(k in written and covers(written[k], v) for k, v in given.items())
    if isinstance(given, list):
        return isinstance(written, list) and len(written) == len(given) and all(map(covers, written, given))
    return written == given or written == [given, given]


def test_every_example_of_the_format_document_reads_back():
    # The TOML blocks of docs/model-format.md, written by the format's author:
    # each section and layer reads into its class and writes back every key
    # it was given (one number of a soil value as the pair [v, v]); the rest
    # of each block reads as a model, and the complete example as it is.
    import re

    from conftest import ROOT

    doc = ROOT / "docs" / "model-format.md"
    if not doc.exists():
        pytest.skip("no docs/model-format.md yet")
    blocks = [tomllib.loads(b) for b in re.findall(r"```toml\n(.*?)```", doc.read_text(), re.S)]
    assert len(blocks) >= 5
    families = {"sections": om.PileSection, "layers": om.Layer}
    for block in blocks:
        if "units" in block:  # the complete example
            assert om.Model.from_dict(block).to_dict() == block
            continue
        for key, family in families.items():
            for i, table in enumerate(block.pop(key, [])):
                written = family.from_dict(table, "%s[%d]" % (key, i + 1)).to_dict()
                assert covers(written, table), (key, i + 1)
        options = {"print_py_curves": "printed_py_depths" in block, "use_soil_movement": "soil_movements" in block}
        om.Model.from_dict({"units": "uscs", "options": options, **block})


def test_builder_rebuilds_every_example_model_file():
    # examples/*.toml are written by the converter (ormyx convert).
    tomls = sorted(EXAMPLES.glob("*.toml"))
    if not tomls:
        pytest.skip("no model files in examples/ yet")
    assert sorted(p.stem for p in tomls) == sorted(p.stem for p in EXAMPLES.glob("*.inp"))
    for path in tomls:
        document = tomllib.loads(path.read_text())
        model = om.Model.load(path)
        assert model.to_dict() == document, path.name
        assert rebuilt(model) == model, path.name
        if path.stem in BUILDERS:
            assert BUILDERS[path.stem]() == model, path.name


def test_written_models_conform_to_the_schema():
    # docs/model-schema.json is built from the command's reader, apart from
    # this package: what the builder writes must conform to it.
    import json

    from conftest import ROOT

    jsonschema = pytest.importorskip("jsonschema")
    schema_path = ROOT / "docs" / "model-schema.json"
    if not schema_path.exists():
        pytest.skip("no docs/model-schema.json yet")
    validator = jsonschema.Draft202012Validator(json.loads(schema_path.read_text()))
    models = [build() for build in BUILDERS.values()] + [om.Model.load(p) for p in sorted(EXAMPLES.glob("*.toml"))]
    for model in models:
        errors = [e.message for e in validator.iter_errors(tomllib.loads(model.to_toml()))]
        assert errors == [], model.title


def test_positional_inputs_read_and_run_as_models(model_command, examples, tmp_path):
    # Model.load(.inp) goes through 'ormyx convert'; the model runs to the
    # same result as the positional input, and written back as .inp as well.
    for inp in examples:
        model = om.Model.load(inp, command=model_command)
        if (EXAMPLES / (inp.stem + ".toml")).exists():
            assert model == om.Model.load(EXAMPLES / (inp.stem + ".toml")), inp.name
        expected = ormyx.run(inp, command=model_command, html=False)
        got = model.run(command=model_command, html=False)
        assert got.summary == expected.summary and got.cases == expected.cases, inp.name
        model.save(tmp_path / inp.name, command=model_command)
        assert om.Model.load(tmp_path / inp.name, command=model_command) == model, inp.name


def test_built_models_run_like_their_examples(model_command, tmp_path):
    for name, build in BUILDERS.items():
        expected = ormyx.run(EXAMPLES / (name + ".inp"), command=model_command, html=False)
        model = build()
        assert model.run(command=model_command, html=False).summary == expected.summary, name
        model.save(tmp_path / (name + ".toml"))
        assert ormyx.run(tmp_path / (name + ".toml"), command=model_command, html=False).summary == expected.summary
        text = (tmp_path / (name + ".toml")).read_text()
        assert ormyx.run(text=text, format="toml", command=model_command, html=False).summary == expected.summary


def clay(**changes) -> om.SoftClay:
    values = dict(top=0.0, bottom=20.0, effective_unit_weight=110.0, cohesion=(400.0, 650.0), epsilon_50=0.02)
    values.update(changes)
    return om.SoftClay(**values)


def py_layer(**changes) -> om.UserPyCurves:
    curve = [om.PyPoint(y=0.0, p=0.0), om.PyPoint(y=0.5, p=500.0), om.PyPoint(y=2.0, p=800.0)]
    values = dict(top=10.0, bottom=30.0, effective_unit_weight=120.0, top_curve=curve, bottom_curve=list(curve))
    values.update(changes)
    return om.UserPyCurves(**values)


def rebar(**changes) -> om.CircleRebar:
    values = dict(yield_stress=60000.0, modulus=29.0e6, positions=16, bar_diameter=1.27, bar_area=1.27, cover=3.0)
    values.update(changes)
    return om.CircleRebar(**values)


def pipe_model(**changes) -> om.Model:
    return replace(us_pipe_api_sand(), **changes)


def tip(*points) -> list[om.TipShearPoint]:
    return [om.TipShearPoint(displacement=d, force=f) for d, f in points]


def grow(model: om.Model, change) -> om.Model:
    change(model)
    return model


# Each case builds (or changes) something the engine would refuse; the error
# names the key, as the part's class when the part stands alone, as the key
# path of the document (indices from 1) within a model.
BUILD_ERRORS = [
    (lambda: clay(cohesion="soft"), "SoftClay.cohesion", "expected a number, got 'soft'"),
    (lambda: clay(cohesion=(1.0, 2.0, 3.0)), "SoftClay.cohesion", "expected one value or a pair [top, bottom], got 3"),
    (lambda: rebar(positions=301), "CircleRebar.positions", "must be at most 300, got 301"),
    (lambda: rebar(positions=16.0), "CircleRebar.positions", "expected an integer, got 16.0"),
    (lambda: om.AutoStrands(grade=2, size=6, count=12, prestress_force=1.0, loss_fraction=0.2, cover=3.0,
                            arrangement="circle"), "AutoStrands.size", "size code of grade 2 must be 0 to 4, got 6"),
    (lambda: om.Options(loading="cyclic", cycles=1), "Options.cycles", "cyclic loading needs 2 to 5000 cycles, got 1"),
    (lambda: om.Options(analysis="lateal"), "Options.analysis", "did you mean 'lateral'?"),
    (lambda: om.Options(max_iterations=10), "Options.max_iterations", "must be at least 30, got 10"),
    (lambda: om.SteelPipe(length=0, diameter=24, wall_thickness=0.5, yield_stress=1, modulus=1),
     "SteelPipe.length", "must be above 0, got 0"),
    (lambda: om.Elastic(length=10, shape="circular", modulus=4e6), "Elastic.top_width",
     'missing; shape "circular" needs modulus, top_width'),
    (lambda: om.Elastic(length=10, shape="strong_h_pile", modulus=1, flange_width=1, depth=1, flange_thickness=1,
                        web_thickness=1, area=1, inertia=1, top_width=1), "Elastic.top_width",
     'not a key of shape "strong_h_pile"'),
    (lambda: py_layer(top_curve=[om.PyPoint(y=0.0, p=0.0), om.PyPoint(y=0.0, p=1.0)]), "UserPyCurves.top_curve[2].y",
     "the second point of a p-y curve must lie at a deflection above 0"),
    (lambda: om.LrfdCombination(name="Strength I", factors={"dead": 1.25, "wnd": 1.4}), "LrfdCombination.factors.wnd",
     "did you mean 'wind'?"),
    (lambda: om.LrfdCombination(name="Strength I", factors={}), "LrfdCombination.factors",
     "the load factors must add up to more than 0"),
    (lambda: om.Model(units="imperial"), "units", 'expected one of "uscs", "si", "general"'),
    (lambda: pipe_model(layers=[clay(), clay(top=20.0, bottom=15.0)]), "layers[2].bottom",
     "the bottom of the layer (15) lies above its top (20; the top of each layer is the bottom of the layer above)"),
    (lambda: pipe_model(units="si", options=om.Options(tolerance=0.01)), "options.tolerance",
     "must be 2.54e-22 to 0.00254 in si units, got 0.01"),
    (lambda: pipe_model(tip_shear=tip((0, 0), (0.5, 1e4), (0.4, 2e4))), "tip_shear[3].displacement",
     "the displacements must increase (0.4 after 0.5)"),
    (lambda: pipe_model(tip_shear=tip((0.1, 0), (0.5, 1e4))), "tip_shear[1].displacement",
     "the tip shear curve starts at a displacement of 0, not 0.1"),
    (lambda: pipe_model(soil_movements=[om.SoilMovement(depth=0, movement=1), om.SoilMovement(depth=9, movement=0)]),
     "soil_movements", "needs options.use_soil_movement = true"),
    (lambda: pipe_model(soil_movements=[om.SoilMovement(depth=0, movement=1)],
                        options=om.Options(use_soil_movement=True)), "soil_movements", "at least 2 entries, got 1"),
    (lambda: pipe_model(layers=[clay()] * 41), "layers", "at most 40 entries, got 41"),
    (lambda: pipe_model(sections=[clay()]), "sections[1]", "expected a PileSection"),
    (lambda: rebar(positions=200, bars_per_position=2), "CircleRebar.positions",
     "positions x bars per position is 400; a section holds at most 300 bars"),
    (lambda: om.Options(cycles=1234567), "Options.cycles", "must be written in at most 6 characters; 1234567"),
    (lambda: om.Elastic(length=10, shape="weak_h_pile", modulus=1, flange_width=1, depth=0, flange_thickness=1,
                        web_thickness=1, area=1, inertia=1), "Elastic.depth",
     "the width of the pile face (depth) must be above 0, not 0"),
    (lambda: om.Model(units="uscs", text_encoding="latin-1", title="Pile in \u03a9 clay"), "title",
     "a character above U+00FF cannot be written in Latin-1"),
    (lambda: om.Model(units="uscs", description=["", "\u00e9" * 200]), "description[2]",
     "a text line holds at most 256 bytes in utf-8; this one has 400"),
    (lambda: om.Model(units="uscs", title="Pile\tin clay"), "title", "cannot hold control characters"),
    # A model is built part by part; one that is not ready to run is refused when it is written.
    (lambda: om.Model(units="uscs").to_toml(), "sections", "at least one section is needed"),
    (lambda: grow(pipe_model(), lambda m: setattr(m.sections[0], "length", 100.0)).to_toml(), "layers[2].bottom",
     "the soil profile ends at 90, above the pile tip at 100; it must reach at least the pile tip"),
    (lambda: pipe_model(lrfd_combinations=[om.LrfdCombination(name="I", factors={"dead": 1})]).to_toml(),
     "lrfd_load_groups", "an LRFD analysis needs 1 to 100 load groups"),
    # Changed in place after the model was built: found when it is written.
    (lambda: grow(pipe_model(layers=[py_layer()]),
                  lambda m: m.layers[0].bottom_curve.insert(2, om.PyPoint(y=0.1, p=1.0))).to_toml(),
     "layers[1].bottom_curve[3].y", "the deflections of a p-y curve must not decrease (0.1 after 0.5)"),
    (lambda: grow(pipe_model(), lambda m: m.load_cases.extend(m.load_cases * 100)).to_toml(),
     "load_cases", "at most 100 entries, got 101"),
]


@pytest.mark.parametrize("build, key, problem", BUILD_ERRORS, ids=[c[1] for c in BUILD_ERRORS])
def test_invalid_values_are_refused_naming_the_key(build, key, problem):
    with pytest.raises(om.ModelError) as info:
        build()
    assert info.value.key == key
    assert problem in info.value.problem


# Changes to the hand-written model file of us_soft_clay: (text, replacement,
# key path of the error, what it says).
DOCUMENT_ERRORS = [
    ("cohesion = [400.0", "cohesoin = [400.0", "layers[1].cohesoin", "unknown key; did you mean 'cohesion'?"),
    ('model = "soft_clay"', 'model = "sof_clay"', "layers[1].model", "unknown model 'sof_clay'"),
    ("positions = 16", "positions = 16.0", "sections[1].rebar.positions", "expected an integer, got 16.0"),
    ("diameter = 48.0\n", "", "sections[1].diameter", 'missing; type = "drilled_shaft" needs it'),
    ("max_iterations = 300", "max_iterations = 5", "options.max_iterations", "must be at least 30, got 5"),
    ('units = "uscs"', 'unit = "uscs"', "unit", "did you mean 'units'?"),
    ('pattern = "circle"', 'pattern = "spiral"', "sections[1].rebar.pattern", "expected one of \"circle\""),
    ("print_py_curves = true", "print_py_curves = false", "printed_py_depths",
     "needs options.print_py_curves = true"),
    ("bottom = 80.0", "bottom = 10.0", "layers[2].bottom", "lies above its top (20;"),
    ("[[load_cases]]", "[[load_case]]", "load_case", "did you mean 'load_cases'?"),
    ("title = ", "title = 5 #", "title", "expected a text, got 5"),
    ("units = ", "units = [ #", "", "not a TOML document"),
]


@pytest.mark.parametrize("old, new, key, problem", DOCUMENT_ERRORS, ids=[c[2] or "toml" for c in DOCUMENT_ERRORS])
def test_document_errors_name_the_key(old, new, key, problem, tmp_path):
    text = (DATA / "us_soft_clay.toml").read_text()
    assert old in text
    path = tmp_path / "model.toml"
    path.write_text(text.replace(old, new, 1))
    with pytest.raises(om.ModelError) as info:
        om.Model.load(path)
    assert info.value.key == ("%s: %s" % (path, key) if key else str(path))
    assert problem in info.value.problem


def test_an_invalid_model_is_neither_written_nor_run(tmp_path):
    model = us_pipe_api_sand()
    model.layers.append(py_layer(top=90.0, bottom=100.0))
    model.layers[2].top_curve.append(om.PyPoint(y=1.0, p=900.0))  # goes back: 2.0 then 1.0
    for attempt in (lambda: model.save(tmp_path / "bad.toml"), lambda: model.save(tmp_path / "bad.inp"),
                    lambda: model.run(command=tmp_path / "missing")):
        with pytest.raises(om.ModelError, match=r"^layers\[3\]\.top_curve\[4\]\.y: "):
            attempt()
    assert list(tmp_path.iterdir()) == []


def test_defaults_of_the_unit_system_and_top_bottom_pairs():
    si = om.Model(units="si")
    assert (si.options.max_deflection, si.options.tolerance) == (0.254, 2.54e-7)
    assert om.Model(units="uscs").options.tolerance == 1.0e-5
    assert om.Model(units="si", options=om.Options(tolerance=1e-6)).options.tolerance == 1e-6
    # Trailing blanks of a text line and empty lines at the end carry nothing.
    text = om.Model(units="uscs", title="Pile  ", description=["First", "", " ", ""])
    assert (text.title, text.description) == ("Pile", ["First"])
    assert om.Model(units="uscs", text_encoding="latin-1", description=["\u00e9" * 200]).description[0][0] == "\u00e9"
    layer = clay(effective_unit_weight=110)
    assert layer.effective_unit_weight == (110.0, 110.0) and isinstance(layer.effective_unit_weight[0], float)
    layer.cohesion = [300, 500]
    assert layer.cohesion == (300.0, 500.0)
    with pytest.raises(om.ModelError, match=r"^SoftClay\.top: expected a number"):
        layer.top = "0"
    with pytest.raises(TypeError, match="family of classes"):
        om.Layer(top=0.0, bottom=1.0)


def test_the_builder_example_builds_the_pipe_pile_example():
    # examples/python/pile_length_builder.py describes the pile of
    # examples/us_pipe_api_sand.inp in code; at 80 ft it is the same problem.
    import importlib.util

    spec = importlib.util.spec_from_file_location("pile_length_builder",
                                                  EXAMPLES / "python" / "pile_length_builder.py")
    example = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(example)
    reference = us_pipe_api_sand()
    built = example.pipe_pile(80.0)
    assert replace(built, title=reference.title, description=reference.description) == reference


@pytest.mark.parametrize(
    "part, key, units, unit",
    [
        (om.SoftClay, "cohesion", "uscs", "psf"),
        (om.SoftClay, "cohesion", "si", "kPa"),
        (om.DrilledShaft, "length", "si", "m"),
        (om.DrilledShaft, "diameter", "si", "mm"),  # the two SI lengths
        (om.DistributedLoadPoint, "depth", "uscs", "in"),  # in the pile length unit, not in ft
        (om.SoilMovement, "movement", "si", "mm"),
        (om.ReeseSand, "subgrade_modulus", "uscs", "pci"),
        (om.EIPoint, "ei", "si", "kN-m2"),
        (om.ShearSlope, "slope", "general", "rad"),
        (om.SoftClay, "epsilon_50", "uscs", ""),
    ],
)
def test_unit_of_a_key(part, key, units, unit):
    assert om.unit_of(part, key, units) == unit


def test_every_key_has_a_known_unit():
    parts = [getattr(om, n) for n in om.__all__ if isinstance(getattr(om, n), type)
             and issubclass(getattr(om, n), om._Part)]
    for part in parts:
        for key, kind in part._kinds().items():
            assert kind.unit in om.UNIT_TEXTS, (part.__name__, key, kind.unit)
