"""The monopile (PISA) soil models of ormyx.model: the layers built in code
against the converter's reading of tests/data/si_pisa_layers.inp (whose
custom sets are the two calibrations, typed here again from their published
tables), the checks of each value naming its key, and the documents written
against the schema and read back."""

from __future__ import annotations

import json
import tomllib
from pathlib import Path

import pytest

import ormyx.model as om
from conftest import ROOT

PISA_INPUT = ROOT / "tests" / "data" / "si_pisa_layers.inp"


def rule(form: str, variable: str = "z_over_d", p1: float = 0.0, p1_dr: float = 0.0, p2: float = 0.0,
         p2_dr: float = 0.0, p3: float = 0.0) -> om.PisaRule:
    return om.PisaRule(form=form, variable=variable, p1=p1, p1_dr=p1_dr, p2=p2, p2_dr=p2_dr, p3=p3)


def reaction(*rules: om.PisaRule) -> om.PisaReaction:
    return om.PisaReaction(x_u=rules[0], n=rules[1], k=rules[2], y_u=rules[3])


def cowden_clay() -> om.PisaParameters:
    """The Cowden clay calibration (distributed reactions with z/D, base with L/D)."""
    lin, base = "linear", "l_over_d"
    return om.PisaParameters(
        normalisation="clay",
        p=reaction(rule(lin, p1=241.4), rule(lin, p1=0.939, p2=-0.03345), rule(lin, p1=10.6, p2=-1.65),
                   rule("exponential", p1=10.7, p2=-7.101, p3=-0.3085)),
        m=reaction(rule("yu_over_k"), rule(lin), rule(lin, p1=1.42, p2=-0.09643), rule(lin, p1=0.2899, p2=-0.04775)),
        base_shear=reaction(rule(lin, base, 235.7), rule(lin, base, 0.8793, p2=-0.0315),
                            rule(lin, base, 2.717, p2=-0.3575), rule(lin, base, 0.4038, p2=0.04812)),
        base_moment=reaction(rule(lin, base, 173.1), rule(lin, base, 1.079, p2=-0.1087),
                             rule(lin, base, 0.2146, p2=-0.002132), rule(lin, base, 0.8192, p2=-0.08588)),
    )


def dunkirk_sand() -> om.PisaParameters:
    """The general Dunkirk sand model, D_R as a fraction in the _dr terms."""
    lin, base = "linear", "l_over_d"
    return om.PisaParameters(
        normalisation="sand",
        p=reaction(rule(lin, p1=146.1, p1_dr=-92.11), rule(lin, p1=0.917, p1_dr=0.06193),
                   rule(lin, p1=8.731, p1_dr=-0.6982, p2=-0.9178),
                   rule(lin, "z_over_l", 0.3667, 25.89, 0.3375, -8.9)),
        m=reaction(rule("yu_over_k"), rule(lin), rule(lin, p1=17.0), rule(lin, "z_over_l", 0.2605, 0.0, -0.1989, 0.2019)),
        base_shear=reaction(rule(lin, base, 0.515, 2.883, 0.1695, -0.7018),
                            rule(lin, base, 0.09978, 0.7974, 0.004994, -0.07005),
                            rule(lin, base, 6.505, -2.985, -0.007969, -0.4299),
                            rule(lin, base, 0.09952, 0.7996, 0.03988, -0.1606)),
        base_moment=reaction(rule(lin, base, 44.89), rule(lin, p1=0.3, p1_dr=0.4986), rule(lin, p1=0.3515),
                             rule(lin, base, 0.09981, 0.371, 0.01998, -0.09041)),
    )


def pisa_layers() -> list[om.Layer]:
    """The five layers of tests/data/si_pisa_layers.inp, built in code."""
    return [
        om.ApiSand(top=5.0, bottom=10.0, effective_unit_weight=10.0, friction_angle=35.0, subgrade_modulus=0.0),
        om.PisaClay(top=10.0, bottom=20.0, effective_unit_weight=9.5, cohesion=(80.0, 120.0),
                    shear_modulus=(40000.0, 60000.0)),
        om.PisaSand(top=20.0, bottom=30.0, effective_unit_weight=10.0, relative_density=(60.0, 70.0),
                    shear_modulus=(80000.0, 100000.0)),
        om.PisaCustom(top=30.0, bottom=40.0, effective_unit_weight=9.5, cohesion=(150.0, 200.0),
                      shear_modulus=(90000.0, 120000.0), parameters=cowden_clay()),
        om.PisaCustom(top=40.0, bottom=50.0, effective_unit_weight=10.5, relative_density=80.0,
                      shear_modulus=(150000.0, 160000.0), parameters=dunkirk_sand()),
    ]


def test_layers_built_in_code_are_those_the_converter_reads(model_command):
    model = om.Model.load(PISA_INPUT, command=model_command)
    assert model.layers == pisa_layers()
    # Written and read again, as a model file and through the positional form.
    assert om.Model.from_toml(model.to_toml()) == model
    back = eval(repr(model), {name: getattr(om, name) for name in om.__all__})
    assert back == model


def test_positional_form_written_and_read_back(model_command, tmp_path):
    model = om.Model.load(PISA_INPUT, command=model_command)
    model.save(tmp_path / "again.inp", command=model_command)
    assert om.Model.load(tmp_path / "again.inp", command=model_command) == model


def test_written_pisa_models_conform_to_the_schema(model_command):
    jsonschema = pytest.importorskip("jsonschema")
    schema = json.loads((ROOT / "docs" / "model-schema.json").read_text())
    model = om.Model.load(PISA_INPUT, command=model_command)
    document = tomllib.loads(model.to_toml())
    assert [e.message for e in jsonschema.Draft7Validator(schema).iter_errors(document)] == []
    assert document["layers"][3]["parameters"]["m"]["x_u"]["form"] == "yu_over_k"
    assert document["layers"][4]["parameters"]["p"]["y_u"] == {
        "form": "linear", "variable": "z_over_l", "p1": 0.3667, "p1_dr": 25.89, "p2": 0.3375, "p2_dr": -8.9,
        "p3": 0.0}


def test_defaults_of_a_custom_layer_and_a_rule():
    layer = om.PisaCustom(top=0.0, bottom=10.0, effective_unit_weight=10.0, shear_modulus=5e4,
                          parameters=dunkirk_sand())
    assert layer.cohesion == (0.0, 0.0) and layer.relative_density == (0.0, 0.0)
    assert om.PisaRule(form="linear") == rule("linear", "z_over_d", 0.0, 0.0, 0.0, 0.0, 0.0)
    assert om.unit_of(om.PisaSand, "relative_density", "si") == "%"
    assert om.unit_of(om.PisaClay, "shear_modulus", "uscs") == "psf"
    assert om.unit_of(om.PisaCustom, "cohesion", "si") == "kPa"


def clay_layer(**changes) -> om.PisaClay:
    values = dict(top=0.0, bottom=10.0, effective_unit_weight=9.5, cohesion=(80.0, 120.0), shear_modulus=4e4)
    values.update(changes)
    return om.PisaClay(**values)


def custom_layer(parameters: om.PisaParameters, **changes) -> om.PisaCustom:
    values = dict(top=0.0, bottom=10.0, effective_unit_weight=9.5, cohesion=100.0, shear_modulus=4e4)
    values.update(changes)
    return om.PisaCustom(parameters=parameters, **values)


def with_p_n(form: str) -> om.PisaParameters:
    p = cowden_clay()
    p.p = reaction(p.p.x_u, rule(form), p.p.k, p.p.y_u) if form != "yu_over_k" else p.p
    return p


PISA_ERRORS = [
    (lambda: clay_layer(cohesion=(80.0, 0.0)), "PisaClay.cohesion[2]", "must be above 0, got 0"),
    (lambda: clay_layer(shear_modulus=-1.0), "PisaClay.shear_modulus", "must be above 0, got -1"),
    (lambda: om.PisaSand(top=0.0, bottom=1.0, effective_unit_weight=10.0, relative_density=100.5, shear_modulus=1.0),
     "PisaSand.relative_density", "must be at most 100, got 100.5"),
    (lambda: om.PisaSand(top=0.0, bottom=1.0, effective_unit_weight=10.0, relative_density=(-1.0, 50.0),
                         shear_modulus=1.0), "PisaSand.relative_density[1]", "must be at least 0, got -1"),
    (lambda: custom_layer(cowden_clay(), cohesion=(100.0, 0.0)), "PisaCustom.cohesion[2]",
     "above 0 with the clay normalisation, got 0"),
    (lambda: om.PisaRule(form="exponental"), "PisaRule.form", "did you mean 'exponential'?"),
    (lambda: om.PisaRule(form="linear", variable="z/D"), "PisaRule.variable", 'expected one of "z_over_d"'),
    (lambda: reaction(rule("linear"), rule("yu_over_k"), rule("linear"), rule("linear")), "PisaReaction.n.form",
     'the form "yu_over_k" (x_u = y_u/k) applies to the parameter x_u only'),
    (lambda: om.PisaParameters(normalisation="silt", p=cowden_clay().p, m=cowden_clay().m,
                               base_shear=cowden_clay().base_shear, base_moment=cowden_clay().base_moment),
     "PisaParameters.normalisation", 'expected one of "clay", "sand"'),
    (lambda: custom_layer(cowden_clay().p), "PisaCustom.parameters", "expected a PisaParameters"),
]


@pytest.mark.parametrize("build, key, problem", PISA_ERRORS, ids=[c[1] for c in PISA_ERRORS])
def test_invalid_values_are_refused_naming_the_key(build, key, problem):
    with pytest.raises(om.ModelError) as info:
        build()
    assert info.value.key == key
    assert problem in info.value.problem


# Changes of the converter's document of the PISA input (its rules written as
# inline tables): (text, replacement, key path, what the error says).
DOCUMENT_ERRORS = [
    ('normalisation = "clay"', 'normalisation = "clai"', "layers[4].parameters.normalisation", "did you mean 'clay'?"),
    ("relative_density = [60.0, 70.0]", "relative_density = [60.0, 170.0]", "layers[3].relative_density[2]",
     "must be at most 100, got 170"),
    ("[layers.parameters.base_moment]", "[layers.parameters.base_momnet]", "layers[4].parameters.base_momnet",
     "did you mean 'base_moment'?"),
    ('x_u = { form = "yu_over_k"', 'n = { form = "linear" }\nx_u = { form = "yu_over_k"',
     "", "not a TOML document"),  # a key given twice
]


@pytest.mark.parametrize("old, new, key, problem", DOCUMENT_ERRORS, ids=[c[2] or "toml" for c in DOCUMENT_ERRORS])
def test_document_errors_name_the_key(old, new, key, problem, model_command, tmp_path):
    import subprocess

    converted = tmp_path / "converted.toml"
    subprocess.run([model_command, "convert", str(PISA_INPUT), "-o", str(converted)], check=True)
    text = converted.read_text()
    assert old in text
    path = tmp_path / "model.toml"
    path.write_text(text.replace(old, new, 1))
    with pytest.raises(om.ModelError) as info:
        om.Model.load(path)
    assert info.value.key == ("%s: %s" % (path, key) if key else str(path))
    assert problem in info.value.problem
