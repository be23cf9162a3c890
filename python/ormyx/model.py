"""A problem described by name: :class:`Model` and the typed parts it is made of.

Every part is a keyword-only dataclass whose fields are the keys of the model
file format (docs/model-format.md): one class per section type, per soil
model and per load type, and classes for the options and the smaller tables.

    from ormyx.model import *
    model = Model(
        units="uscs",
        sections=[SteelPipe(length=80.0, diameter=24.0, wall_thickness=0.5,
                            yield_stress=36000.0, modulus=29.0e6)],
        layers=[ApiSand(top=0.0, bottom=100.0, effective_unit_weight=62.6,
                        friction_angle=35.0, subgrade_modulus=90.0)],
        load_cases=[ShearMoment(shear=30000.0, moment=0.0)],
    )
    result = model.run()

Values are checked when they are set, so a part that the engine would refuse
cannot be built; the whole model is checked again when it is built, written
and run. A :class:`ModelError` names the key the way the format does, with
indices counted from 1 as the engine counts sections and layers
(``layers[2].cohesion`` is the cohesion of ``model.layers[1]``).

Files are read with the standard library's ``tomllib`` and written with
``tomli_w`` (Debian: python3-tomli-w); a positional input (``.inp``) is read
and written through ``ormyx convert``, the project's one converter.
"""

from __future__ import annotations

import difflib
import math
import os
import re
import subprocess
import tempfile
import tomllib
from dataclasses import MISSING, dataclass, field, fields
from typing import Any, ClassVar, Mapping, Optional, Sequence, Union

__all__ = [
    "ModelError",
    "Model",
    "unit_of",
    "Options",
    # sections and their parts
    "PileSection",
    "RectangularConcrete",
    "DrilledShaft",
    "CasedShaft",
    "CasedShaftFilledCore",
    "CasedShaftVoidCore",
    "SteelPipe",
    "PrestressedCircular",
    "PrestressedCircularHollow",
    "PrestressedSquare",
    "PrestressedSquareHollow",
    "PrestressedOctagonal",
    "PrestressedOctagonalHollow",
    "Elastic",
    "ElasticPlastic",
    "UserMomentStiffness",
    "UserMomentCurvature",
    "Micropile",
    "Concrete",
    "StressStrainPoint",
    "Rebar",
    "CircleRebar",
    "NoncircularRebar",
    "Bar",
    "Strands",
    "AutoStrands",
    "ManualStrands",
    "Strand",
    "EILevel",
    "EIPoint",
    "CurvatureLevel",
    "CurvaturePoint",
    # soil layers
    "Layer",
    "SoftClay",
    "StiffClayWithFreeWater",
    "StiffClayWithoutFreeWater",
    "StiffClayWithoutFreeWaterWithK",
    "ReeseSand",
    "ApiSand",
    "LiquefiedSand",
    "WeakRock",
    "VuggyLimestone",
    "PiedmontResidualSoil",
    "CementedSilt",
    "Loess",
    "ElasticSubgrade",
    "UserPyCurves",
    "SoftClayWithJ",
    "MassiveRock",
    "FrozenSoil",
    "PisaClay",
    "PisaSand",
    "PisaCustom",
    "PisaParameters",
    "PisaReaction",
    "PisaRule",
    "PyPoint",
    # loads and tables
    "HeadLoad",
    "ShearMoment",
    "ShearSlope",
    "ShearRotationalStiffness",
    "DeflectionMoment",
    "DeflectionSlope",
    "DistributedLoadPoint",
    "LrfdLoadGroup",
    "LrfdCombination",
    "LRFD_LOAD_TYPES",
    "TipShearPoint",
    "BatterAndSlope",
    "PyModifier",
    "SoilMovement",
]


class ModelError(ValueError):
    """A value of a model that the engine would refuse, or a document that is
    not a model. ``key`` is the key path (``layers[2].cohesion``), ``problem``
    what is wrong and what was expected."""

    def __init__(self, key: str, problem: str):
        self.key = key
        self.problem = problem
        super().__init__("%s: %s" % (key, problem) if key else problem)


def _suggestion(word: Any, choices: Sequence[str]) -> str:
    near = difflib.get_close_matches(str(word), list(choices), n=1, cutoff=0.6)
    return "; did you mean %r?" % near[0] if near else ""


# --- Units ------------------------------------------------------------------

UNITS = ("uscs", "si", "general")

#: The unit of each kind of value in the three unit systems (docs/model-format.md 2).
UNIT_TEXTS: dict[str, tuple[str, str, str]] = {
    "depth": ("ft", "m", "L"),
    "dimension": ("in", "mm", "L"),
    "area": ("in2", "mm2", "L2"),
    "inertia": ("in4", "mm4", "L4"),
    "force": ("lbs", "kN", "F"),
    "moment": ("in-lbs", "kN-m", "F-L"),
    "stress": ("psi", "kPa", "F/L2"),
    "cohesion": ("psf", "kPa", "F/L2"),
    "unit weight": ("pcf", "kN/m3", "F/L3"),
    "subgrade modulus": ("pci", "kN/m3", "F/L3"),
    "pile length": ("in", "m", "L"),
    "line load": ("lb/in", "kN/m", "F/L"),
    "soil movement": ("in", "mm", "L"),
    "bending stiffness": ("lb-in2", "kN-m2", "F-L2"),
    "curvature": ("1/in", "1/m", "1/L"),
    "angle": ("degrees", "degrees", "degrees"),
    "rotational stiffness": ("in-lbs/rad", "kN-m/rad", "F-L/rad"),
    "slope": ("rad", "rad", "rad"),
    "percent": ("%", "%", "%"),
    "blows": ("blows/ft", "blows/0.3 m", "blows"),
    "": ("", "", ""),
}


def unit_of(part: type, key: str, units: str) -> str:
    """The unit of a key of a part in a unit system, e.g.
    ``unit_of(SoftClay, "cohesion", "si")`` is ``"kPa"``; "" for a number
    without unit."""
    kinds = part._kinds() if isinstance(part, type) and issubclass(part, _Part) else {}
    if key not in kinds:
        raise KeyError("%s has no key %r" % (getattr(part, "__name__", part), key))
    if units not in UNITS:
        raise ValueError("units must be one of %s, not %r" % (", ".join(UNITS), units))
    return UNIT_TEXTS[kinds[key].unit][UNITS.index(units)]


# --- Value kinds -----------------------------------------------------------
# A field's kind normalises a value given in Python (an int for a real, one
# number for a top-bottom pair), refuses what the engine would refuse, and
# reads and writes the value of a document.


class _Kind:
    unit = ""

    def normalize(self, value: Any, key: str, deep: bool = False) -> Any:
        raise NotImplementedError

    def load(self, raw: Any, key: str) -> Any:
        return self.normalize(raw, key)

    def dump(self, value: Any) -> Any:
        return value


def _real(value: Any, key: str) -> float:
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise ModelError(key, "expected a number, got %r" % (value,))
    v = float(value)
    if not math.isfinite(v):
        raise ModelError(key, "expected a finite number, got %r" % (value,))
    return v


def _integer(value: Any, key: str) -> int:
    if isinstance(value, bool) or not isinstance(value, int):
        raise ModelError(key, "expected an integer, got %r" % (value,))
    return int(value)


def _number_text(v: float) -> str:
    return ("%d" % v) if float(v).is_integer() and abs(v) < 1e15 else repr(v)


def _check_range(v: float, key: str, low: Optional[float], high: Optional[float], above: Optional[float]) -> None:
    if above is not None and not v > above:
        raise ModelError(key, "must be above %s, got %s" % (_number_text(above), _number_text(v)))
    if low is not None and v < low:
        raise ModelError(key, "must be at least %s, got %s" % (_number_text(low), _number_text(v)))
    if high is not None and v > high:
        raise ModelError(key, "must be at most %s, got %s" % (_number_text(high), _number_text(v)))


class _Real(_Kind):
    def __init__(self, unit: str = "", low: Optional[float] = None, high: Optional[float] = None,
                 above: Optional[float] = None, optional: bool = False):
        self.unit, self.low, self.high, self.above, self.optional = unit, low, high, above, optional

    def normalize(self, value: Any, key: str, deep: bool = False) -> Optional[float]:
        if value is None and self.optional:
            return None
        v = _real(value, key)
        _check_range(v, key, self.low, self.high, self.above)
        return v


class _Int(_Kind):
    def __init__(self, low: Optional[int] = None, high: Optional[int] = None, optional: bool = False):
        self.low, self.high, self.optional = low, high, optional

    def normalize(self, value: Any, key: str, deep: bool = False) -> Optional[int]:
        if value is None and self.optional:
            return None
        v = _integer(value, key)
        _check_range(v, key, self.low, self.high, None)
        return v


class _Bool(_Kind):
    def normalize(self, value: Any, key: str, deep: bool = False) -> bool:
        if not isinstance(value, bool):
            raise ModelError(key, "expected true or false, got %r" % (value,))
        return value


class _Text(_Kind):
    def __init__(self, max_length: int = 256, optional: bool = False):
        self.max_length, self.optional = max_length, optional

    def normalize(self, value: Any, key: str, deep: bool = False) -> Optional[str]:
        if value is None and self.optional:
            return None
        if not isinstance(value, str):
            raise ModelError(key, "expected a text, got %r" % (value,))
        if any(ord(c) < 32 or ord(c) == 127 for c in value):
            raise ModelError(key, "a text line cannot hold control characters (tabs, line ends)")
        value = value.rstrip(" ")  # the engine pads a text line with blanks: trailing ones carry nothing
        if len(value) > self.max_length:
            raise ModelError(key, "a text line holds at most %d characters; this one has %d"
                             % (self.max_length, len(value)))
        return value


class _Choice(_Kind):
    def __init__(self, *choices: str):
        self.choices = choices

    def normalize(self, value: Any, key: str, deep: bool = False) -> str:
        if value not in self.choices or not isinstance(value, str):
            raise ModelError(key, "expected one of %s, got %r%s"
                             % (", ".join('"%s"' % c for c in self.choices), value,
                                _suggestion(value, self.choices)))
        return value


class _Pair(_Kind):
    """A soil value at the top and at the bottom of a layer: one value for
    both, or a pair (top, bottom); kept as a tuple of two."""

    def __init__(self, item: _Kind):
        self.item = item
        self.unit = item.unit

    def normalize(self, value: Any, key: str, deep: bool = False) -> tuple[Any, Any]:
        if isinstance(value, (list, tuple)):
            if len(value) != 2:
                raise ModelError(key, "expected one value or a pair [top, bottom], got %d values" % len(value))
            return (self.item.normalize(value[0], key + "[1]"), self.item.normalize(value[1], key + "[2]"))
        v = self.item.normalize(value, key)
        return (v, v)

    def dump(self, value: tuple[Any, Any]) -> list[Any]:
        return [value[0], value[1]]


class _Numbers(_Kind):
    """A list of reals (optionally None: left out of the document)."""

    def __init__(self, unit: str = "", max_count: int = 100, optional: bool = False):
        self.unit, self.max_count, self.optional = unit, max_count, optional

    def normalize(self, value: Any, key: str, deep: bool = False) -> Optional[list[float]]:
        if value is None and self.optional:
            return None
        if isinstance(value, (str, bytes, Mapping)) or not isinstance(value, (list, tuple)):
            raise ModelError(key, "expected a list of numbers, got %r" % (value,))
        if len(value) > self.max_count:
            raise ModelError(key, "at most %d values, got %d" % (self.max_count, len(value)))
        return [_real(v, "%s[%d]" % (key, i + 1)) for i, v in enumerate(value)]

    def dump(self, value: list[float]) -> list[float]:
        return list(value)


class _Texts(_Kind):
    def __init__(self, max_count: int):
        self.max_count = max_count

    def normalize(self, value: Any, key: str, deep: bool = False) -> list[str]:
        if isinstance(value, (str, bytes)) or not isinstance(value, (list, tuple)):
            raise ModelError(key, "expected a list of texts, got %r" % (value,))
        if len(value) > self.max_count:
            raise ModelError(key, "at most %d lines, got %d" % (self.max_count, len(value)))
        lines = [_Text().normalize(v, "%s[%d]" % (key, i + 1)) for i, v in enumerate(value)]
        while lines and not lines[-1]:
            lines.pop()  # empty lines at the end are no lines
        return lines

    def dump(self, value: list[str]) -> list[str]:
        return list(value)


class _One(_Kind):
    """A nested part (a table of the document); ``base`` may be a family of
    classes told apart by a key of the table (``type``, ``pattern``, ...)."""

    def __init__(self, base: type, optional: bool = False):
        self.base, self.optional = base, optional

    def normalize(self, value: Any, key: str, deep: bool = False) -> Any:
        if value is None and self.optional:
            return None
        if not isinstance(value, self.base) or type(value) in _ABSTRACT:
            raise ModelError(key, "expected %s, got %r" % (_family_text(self.base), value))
        if deep:
            value.validate(key)
        return value

    def load(self, raw: Any, key: str) -> Any:
        return self.base.from_dict(raw, key)

    def dump(self, value: Any) -> dict[str, Any]:
        return value.to_dict()


class _Many(_Kind):
    """A list of parts (an array of tables), from ``low`` to ``high`` items;
    optionally None (left out of the document)."""

    def __init__(self, base: type, high: int, low: int = 0, optional: bool = False, omit_empty: bool = False):
        self.base, self.high, self.low, self.optional = base, high, low, optional
        self.omit_empty = omit_empty  # an empty list is left out of the document

    def normalize(self, value: Any, key: str, deep: bool = False) -> Optional[list[Any]]:
        if value is None and self.optional:
            return None
        if isinstance(value, (str, bytes, Mapping)) or not isinstance(value, (list, tuple)):
            raise ModelError(key, "expected a list of %s, got %r" % (_family_text(self.base), value))
        if len(value) > self.high:
            raise ModelError(key, "at most %d entries, got %d" % (self.high, len(value)))
        if 0 < len(value) < self.low:
            raise ModelError(key, "at least %d entries, got %d" % (self.low, len(value)))
        one = _One(self.base)
        return [one.normalize(v, "%s[%d]" % (key, i + 1), deep) for i, v in enumerate(value)]

    def load(self, raw: Any, key: str) -> list[Any]:
        if not isinstance(raw, list):
            raise ModelError(key, "expected an array of tables, got %r" % (raw,))
        items = [self.base.from_dict(r, "%s[%d]" % (key, i + 1)) for i, r in enumerate(raw)]
        return self.normalize(items, key)

    def dump(self, value: list[Any]) -> list[dict[str, Any]]:
        return [v.to_dict() for v in value]


class _Factors(_Kind):
    """LRFD load factors by load type: a load type left out has a factor of 0,
    so the factors other than 0 are kept, in the order of the load types."""

    def normalize(self, value: Any, key: str, deep: bool = False) -> dict[str, float]:
        if not isinstance(value, Mapping):
            raise ModelError(key, "expected a table of load factors by load type, got %r" % (value,))
        for name in value:
            if name not in LRFD_LOAD_TYPES:
                raise ModelError("%s.%s" % (key, name), "unknown load type; expected one of %s%s"
                                 % (", ".join(LRFD_LOAD_TYPES), _suggestion(name, LRFD_LOAD_TYPES)))
        factors = {t: _real(value[t], "%s.%s" % (key, t)) for t in LRFD_LOAD_TYPES if t in value}
        return {t: v for t, v in factors.items() if v != 0.0}

    def dump(self, value: dict[str, float]) -> dict[str, float]:
        return dict(value)


_ABSTRACT: set[type] = set()


def _family_text(base: type) -> str:
    kinds = getattr(base, "_family", None)
    if kinds:
        return "a %s (%s)" % (base.__name__, ", ".join(c.__name__ for c in kinds.values()))
    return "a %s" % base.__name__


def _key(kind: _Kind, default: Any = MISSING) -> Any:
    """A field of a part: its kind and its default (none: required)."""
    meta = {"kind": kind}
    if default is MISSING:
        return field(metadata=meta)
    if isinstance(default, list):
        return field(default_factory=list, metadata=meta)
    return field(default=default, metadata=meta)


# --- Parts ------------------------------------------------------------------


class _Part:
    """Common behaviour of the parts: values checked as they are set, the
    cross-field rules checked when the part is made, reading and writing the
    table of the document."""

    #: key of the table that tells the classes of a family apart, e.g. "type"
    TAG: ClassVar[Optional[str]] = None
    #: the value of that key for this class, e.g. "drilled_shaft"
    NAME: ClassVar[Optional[str]] = None

    @classmethod
    def _kinds(cls) -> dict[str, _Kind]:
        cached = cls.__dict__.get("_kinds_cache")
        if cached is None:
            cached = {f.name: f.metadata["kind"] for f in fields(cls) if "kind" in f.metadata}  # type: ignore[arg-type]
            setattr(cls, "_kinds_cache", cached)
        return cached

    def __setattr__(self, name: str, value: Any) -> None:
        kind = self._kinds().get(name)
        if kind is not None:
            value = kind.normalize(value, self._own_key(name))
        object.__setattr__(self, name, value)

    def _own_key(self, name: str) -> str:
        """The key of a field of a part that stands alone: named by its class."""
        return "%s.%s" % (type(self).__name__, name)

    def __post_init__(self) -> None:
        if type(self) in _ABSTRACT:
            raise TypeError("%s is a family of classes; make one of %s"
                            % (type(self).__name__, ", ".join(c.__name__ for c in self._family.values())))
        self._check(type(self).__name__)

    def _check(self, key: str) -> None:
        """Rules between the values of the part; key names the part."""

    def validate(self, key: str = "") -> None:
        """Checks every value again, nested parts and lists included (they
        may have been changed in place), naming each by its key path."""
        key = key or type(self).__name__
        for name, kind in self._kinds().items():
            kind.normalize(getattr(self, name), "%s.%s" % (key, name), deep=True)
        self._check(key)

    def to_dict(self) -> dict[str, Any]:
        """The table of the document: every key with a value, in the order of the format."""
        out: dict[str, Any] = {}
        if self.TAG:
            out[self.TAG] = self.NAME
        for name, kind in self._kinds().items():
            value = getattr(self, name)
            if value is not None and not (getattr(kind, "omit_empty", False) and not value):
                out[name] = kind.dump(value)
        return out

    @classmethod
    def from_dict(cls, raw: Any, key: str = "") -> Any:
        """The part of a table of the document; key names the table in errors."""
        key = key or cls.__name__
        if not isinstance(raw, Mapping):
            raise ModelError(key, "expected a table, got %r" % (raw,))
        family = cls.__dict__.get("_family")
        if family is not None:
            tag = cls.TAG
            if tag not in raw:
                raise ModelError("%s.%s" % (key, tag), "missing; one of %s" % ", ".join('"%s"' % n for n in family))
            name = raw[tag]
            if not isinstance(name, str) or name not in family:
                raise ModelError("%s.%s" % (key, tag), "unknown %s %r; expected one of %s%s"
                                 % (tag, name, ", ".join('"%s"' % n for n in family), _suggestion(name, family)))
            return family[name].from_dict(raw, key)
        if cls.TAG and raw.get(cls.TAG) != cls.NAME:
            raise ModelError("%s.%s" % (key, cls.TAG), '%s reads %s = "%s", not %r'
                             % (cls.__name__, cls.TAG, cls.NAME, raw.get(cls.TAG)))
        kinds = cls._kinds()
        allowed = list(kinds) + ([cls.TAG] if cls.TAG else [])
        for name in raw:
            if name not in allowed:
                raise ModelError("%s.%s" % (key, name), "unknown key%s; %s takes %s"
                                 % (_suggestion(name, allowed), cls._described(), ", ".join(kinds) or "no keys"))
        required = [f.name for f in fields(cls) if f.default is MISSING and f.default_factory is MISSING  # type: ignore[arg-type]
                    and "kind" in f.metadata]
        for name in required:
            if name not in raw:
                raise ModelError("%s.%s" % (key, name), "missing; %s needs it" % cls._described())
        values = {name: kinds[name].load(raw[name], "%s.%s" % (key, name)) for name in kinds if name in raw}
        try:
            return cls(**values)
        except ModelError as exc:  # a rule between values: named by the table's key
            prefix = cls.__name__
            if exc.key == prefix or exc.key.startswith(prefix + ".") or exc.key.startswith(prefix + "["):
                raise ModelError(key + exc.key[len(prefix):], exc.problem) from None
            raise

    @classmethod
    def _described(cls) -> str:
        return '%s = "%s"' % (cls.TAG, cls.NAME) if cls.TAG else "the table"


def _family(base: type, *members: type) -> None:
    """Registers the classes of a family by the value of its tag key."""
    base._family = {m.NAME: m for m in members}  # type: ignore[attr-defined]
    _ABSTRACT.add(base)


def _part(cls: type) -> type:
    return dataclass(kw_only=True, eq=True, repr=True)(cls)


# --- Options ----------------------------------------------------------------

_DEFAULT_MAX_DEFLECTION = {"uscs": 10.0, "si": 0.254, "general": 10.0}
_DEFAULT_TOLERANCE = {"uscs": 1.0e-5, "si": 2.54e-7, "general": 1.0e-5}
_TOLERANCE_RANGE = {"uscs": (1.0e-20, 0.10000000149011612), "si": (2.54e-22, 0.00254)}


@_part
class Options(_Part):
    """The analysis options; ``max_deflection`` and ``tolerance`` left as None
    take the default of the model's unit system."""

    analysis: str = _key(_Choice("lateral", "bending_stiffness_only"), "lateral")
    loading: str = _key(_Choice("static", "cyclic"), "static")
    cycles: float = _key(_Real(), 0.0)  # 2 to 5000 for cyclic loading
    use_lrfd: bool = _key(_Bool(), False)
    compute_stiffness_matrix: bool = _key(_Bool(), False)
    use_tip_shear: bool = _key(_Bool(), False)
    use_soil_movement: bool = _key(_Bool(), False)
    use_py_modifiers: bool = _key(_Bool(), False)
    max_iterations: int = _key(_Int(30, 1000), 100)
    max_deflection: Optional[float] = _key(_Real("pile length", optional=True), None)
    tolerance: Optional[float] = _key(_Real("pile length", optional=True), None)
    increments: int = _key(_Int(40, 500), 100)
    print_summary_only: bool = _key(_Bool(), False)
    print_increment: int = _key(_Int(), 5)
    print_py_curves: bool = _key(_Bool(), False)
    interaction_diagram: str = _key(_Choice("none", "aashto", "aci318", "eurocode2"), "none")

    def _check(self, key: str) -> None:
        cycles = repr(self.cycles).removesuffix(".0")
        if len(cycles) > 6:  # columns 15 to 20 of the positional loading line
            raise ModelError(key + ".cycles", "the number of cycles must be written in at most 6 characters; "
                             "%s is longer" % cycles)
        if self.loading == "cyclic" and self.analysis == "lateral" and not 2.0 <= self.cycles <= 5000.0:
            raise ModelError(key + ".cycles", "cyclic loading needs 2 to 5000 cycles, got %s" % cycles)

    def for_units(self, units: str) -> "Options":
        """These options with the defaults of the unit system filled in, and
        the tolerance checked against its range in that system."""
        from dataclasses import replace

        out = replace(
            self,
            max_deflection=_DEFAULT_MAX_DEFLECTION[units] if self.max_deflection is None else self.max_deflection,
            tolerance=_DEFAULT_TOLERANCE[units] if self.tolerance is None else self.tolerance,
        )
        return out


# --- Sections ---------------------------------------------------------------


@_part
class StressStrainPoint(_Part):
    """A point of an input stress-strain curve of concrete."""

    strain: float = _key(_Real())
    stress: float = _key(_Real("stress"))


@_part
class Concrete(_Part):
    """The concrete of a section. ``tensile_strength`` None: the engine's own;
    ``stress_strain`` None: the built-in law (a curve is recorded only)."""

    strength: float = _key(_Real("stress"))
    max_aggregate_size: float = _key(_Real("dimension"))
    tensile_strength: Optional[float] = _key(_Real("stress", optional=True), None)
    stress_strain: Optional[list[StressStrainPoint]] = _key(_Many(StressStrainPoint, 100, optional=True), None)


@_part
class Bar(_Part):
    """One bar of a noncircular pattern, placed from the section centre."""

    size_code: int = _key(_Int())
    diameter: float = _key(_Real("dimension"))
    area: float = _key(_Real("area"))
    x: float = _key(_Real("dimension"))
    y: float = _key(_Real("dimension"))


@_part
class Rebar(_Part):
    """The bars of a concrete section: :class:`CircleRebar` or :class:`NoncircularRebar`."""

    TAG = "pattern"


@_part
class CircleRebar(Rebar):
    """Bars at equal angles on a circle; bar 1 on the x axis."""

    NAME = "circle"
    same_as_above: bool = _key(_Bool(), False)  # recorded only
    yield_stress: float = _key(_Real("stress"))
    modulus: float = _key(_Real("stress"))
    positions: int = _key(_Int(1, 300))
    bars_per_position: int = _key(_Int(1, 3), 1)
    bar_diameter: float = _key(_Real("dimension"))
    bar_area: float = _key(_Real("area"))
    cover: float = _key(_Real("dimension"))
    cage_offset: float = _key(_Real("dimension"), 0.0)

    def _check(self, key: str) -> None:
        if self.positions * self.bars_per_position > 300:
            raise ModelError(key + ".positions", "positions x bars per position is %d; a section holds at most 300 "
                             "bars" % (self.positions * self.bars_per_position))


@_part
class NoncircularRebar(Rebar):
    """Every bar given with its position."""

    NAME = "noncircular"
    same_as_above: bool = _key(_Bool(), False)
    yield_stress: float = _key(_Real("stress"))
    modulus: float = _key(_Real("stress"))
    bars: list[Bar] = _key(_Many(Bar, 300))


_family(Rebar, CircleRebar, NoncircularRebar)

#: The last strand size code of each grade (docs/input-format.md 4.4).
_LAST_STRAND_SIZE = (6, 7, 4, 5, 5, 5)


def _check_strand(grade: int, size: int, key: str) -> None:
    if not 0 <= size <= _LAST_STRAND_SIZE[grade]:
        raise ModelError(key, "strand size code of grade %d must be 0 to %d, got %d"
                         % (grade, _LAST_STRAND_SIZE[grade], size))


@_part
class Strand(_Part):
    """One strand placed by hand: its grade and size codes and position."""

    grade: int = _key(_Int(0, 5))
    size: int = _key(_Int(0, 7))
    x: float = _key(_Real("dimension"))
    y: float = _key(_Real("dimension"))

    def _check(self, key: str) -> None:
        _check_strand(self.grade, self.size, key + ".size")


@_part
class Strands(_Part):
    """The strands of a prestressed section: :class:`AutoStrands` or :class:`ManualStrands`."""

    TAG = "positioning"


@_part
class AutoStrands(Strands):
    """Strands placed by the engine on a circle or a square."""

    NAME = "auto"
    grade: int = _key(_Int(0, 5))
    size: int = _key(_Int(0, 7))
    count: int = _key(_Int(1, 300))
    prestress_force: float = _key(_Real("force"))
    loss_fraction: float = _key(_Real())
    cover: float = _key(_Real("dimension"))
    arrangement: str = _key(_Choice("circle", "square", "square_sides"))

    def _check(self, key: str) -> None:
        _check_strand(self.grade, self.size, key + ".size")


@_part
class ManualStrands(Strands):
    """Every strand given with its position."""

    NAME = "manual"
    grade: int = _key(_Int(0, 5))
    prestress_force: float = _key(_Real("force"))
    loss_fraction: float = _key(_Real())
    strands: list[Strand] = _key(_Many(Strand, 300))


_family(Strands, AutoStrands, ManualStrands)


@_part
class EIPoint(_Part):
    moment: float = _key(_Real("moment"))
    ei: float = _key(_Real("bending stiffness"))


@_part
class EILevel(_Part):
    """Moment versus bending stiffness at one axial thrust."""

    thrust: float = _key(_Real("force"))
    points: list[EIPoint] = _key(_Many(EIPoint, 150))


@_part
class CurvaturePoint(_Part):
    moment: float = _key(_Real("moment"))
    curvature: float = _key(_Real("curvature"))


@_part
class CurvatureLevel(_Part):
    """Moment versus curvature at one axial thrust."""

    thrust: float = _key(_Real("force"))
    points: list[CurvaturePoint] = _key(_Many(CurvaturePoint, 150))


@_part
class PileSection(_Part):
    """A pile section, from the pile head down: one class per section type.
    ``length`` is in the depth unit (ft, m)."""

    TAG = "type"
    length: float = _key(_Real("depth", above=0.0))


def _concrete() -> Any:
    return _key(_One(Concrete))


def _rebar() -> Any:
    return _key(_One(Rebar, optional=True), None)  # None: no bars


def _strands() -> Any:
    return _key(_One(Strands))


@_part
class RectangularConcrete(PileSection):
    NAME = "rectangular_concrete"
    depth: float = _key(_Real("dimension"))  # in the bending direction
    width: float = _key(_Real("dimension", above=0.0))
    concrete: Concrete = _concrete()
    rebar: Optional[Rebar] = _rebar()


@_part
class DrilledShaft(PileSection):
    NAME = "drilled_shaft"
    diameter: float = _key(_Real("dimension", above=0.0))
    concrete: Concrete = _concrete()
    rebar: Optional[Rebar] = _rebar()


@_part
class CasedShaft(PileSection):
    """Drilled shaft with a permanent casing; ``diameter`` is that of the casing."""

    NAME = "cased_shaft"
    diameter: float = _key(_Real("dimension", above=0.0))
    casing_thickness: float = _key(_Real("dimension"))
    casing_yield_stress: float = _key(_Real("stress"))
    casing_modulus: float = _key(_Real("stress"))
    concrete: Concrete = _concrete()
    rebar: Optional[Rebar] = _rebar()


@_part
class CasedShaftFilledCore(PileSection):
    """Drilled shaft with a casing and a concrete-filled steel core."""

    NAME = "cased_shaft_filled_core"
    diameter: float = _key(_Real("dimension", above=0.0))
    casing_thickness: float = _key(_Real("dimension"))
    casing_yield_stress: float = _key(_Real("stress"))
    casing_modulus: float = _key(_Real("stress"))
    core_diameter: float = _key(_Real("dimension"))
    core_thickness: float = _key(_Real("dimension"))
    core_yield_stress: float = _key(_Real("stress"))
    core_modulus: float = _key(_Real("stress"))
    concrete: Concrete = _concrete()
    rebar: Optional[Rebar] = _rebar()


@_part
class CasedShaftVoidCore(CasedShaftFilledCore):
    """As :class:`CasedShaftFilledCore` with an empty core."""

    NAME = "cased_shaft_void_core"


@_part
class SteelPipe(PileSection):
    NAME = "steel_pipe"
    diameter: float = _key(_Real("dimension", above=0.0))
    wall_thickness: float = _key(_Real("dimension"))
    yield_stress: float = _key(_Real("stress"))
    modulus: float = _key(_Real("stress"))


@_part
class PrestressedCircular(PileSection):
    NAME = "prestressed_circular"
    diameter: float = _key(_Real("dimension", above=0.0))
    concrete: Concrete = _concrete()
    strands: Strands = _strands()


@_part
class PrestressedCircularHollow(PileSection):
    NAME = "prestressed_circular_hollow"
    diameter: float = _key(_Real("dimension", above=0.0))
    void_diameter: float = _key(_Real("dimension"))
    concrete: Concrete = _concrete()
    strands: Strands = _strands()


@_part
class PrestressedSquare(PileSection):
    NAME = "prestressed_square"
    width: float = _key(_Real("dimension", above=0.0))
    chamfer: float = _key(_Real("dimension"))
    concrete: Concrete = _concrete()
    strands: Strands = _strands()


@_part
class PrestressedSquareHollow(PileSection):
    NAME = "prestressed_square_hollow"
    width: float = _key(_Real("dimension", above=0.0))
    void_diameter: float = _key(_Real("dimension"))
    chamfer: float = _key(_Real("dimension"))
    concrete: Concrete = _concrete()
    strands: Strands = _strands()


@_part
class PrestressedOctagonal(PileSection):
    NAME = "prestressed_octagonal"
    width: float = _key(_Real("dimension", above=0.0))
    concrete: Concrete = _concrete()
    strands: Strands = _strands()


@_part
class PrestressedOctagonalHollow(PileSection):
    NAME = "prestressed_octagonal_hollow"
    width: float = _key(_Real("dimension", above=0.0))
    void_diameter: float = _key(_Real("dimension"))
    concrete: Concrete = _concrete()
    strands: Strands = _strands()


#: The keys of each shape of an elastic section (docs/model-format.md 5.4).
_SHAPE_KEYS = {
    "rectangular": ("modulus", "top_width", "bottom_width", "top_depth", "bottom_depth", "top_area",
                    "bottom_area", "top_inertia", "bottom_inertia"),
    "circular": ("modulus", "top_width", "bottom_width", "top_area", "bottom_area", "top_inertia",
                 "bottom_inertia"),
    "pipe": ("modulus", "top_width", "bottom_width", "top_wall_thickness", "bottom_wall_thickness",
             "top_area", "bottom_area", "top_inertia", "bottom_inertia"),
    "strong_h_pile": ("modulus", "flange_width", "depth", "flange_thickness", "web_thickness", "area", "inertia"),
    "weak_h_pile": ("modulus", "flange_width", "depth", "flange_thickness", "web_thickness", "area", "inertia"),
    "embedded_pole": ("modulus", "top_width", "bottom_width", "top_area", "bottom_area", "top_inertia",
                      "bottom_inertia", "hole_diameter"),
}


#: The keys of each shape that give the width of the pile face.
_FACE_KEYS = {"rectangular": ("top_width", "bottom_width"), "circular": ("top_width", "bottom_width"),
              "pipe": ("top_width", "bottom_width"), "strong_h_pile": ("flange_width",),
              "weak_h_pile": ("depth",), "embedded_pole": ("hole_diameter",)}


def _opt(unit: str) -> Any:
    return _key(_Real(unit, optional=True), None)


@_part
class Elastic(PileSection):
    """An elastic section of a given ``shape``; the keys of that shape are
    required and the others left as None."""

    NAME = "elastic"
    shape: str = _key(_Choice(*_SHAPE_KEYS))
    modulus: Optional[float] = _opt("stress")
    top_width: Optional[float] = _opt("dimension")
    bottom_width: Optional[float] = _opt("dimension")
    top_depth: Optional[float] = _opt("dimension")
    bottom_depth: Optional[float] = _opt("dimension")
    top_wall_thickness: Optional[float] = _opt("dimension")
    bottom_wall_thickness: Optional[float] = _opt("dimension")
    top_area: Optional[float] = _opt("area")
    bottom_area: Optional[float] = _opt("area")
    top_inertia: Optional[float] = _opt("inertia")
    bottom_inertia: Optional[float] = _opt("inertia")
    flange_width: Optional[float] = _opt("dimension")
    depth: Optional[float] = _opt("dimension")
    flange_thickness: Optional[float] = _opt("dimension")
    web_thickness: Optional[float] = _opt("dimension")
    area: Optional[float] = _opt("area")
    inertia: Optional[float] = _opt("inertia")
    hole_diameter: Optional[float] = _opt("dimension")

    def _shape_keys(self) -> tuple[str, ...]:
        return _SHAPE_KEYS[self.shape]

    def _check(self, key: str) -> None:
        wanted = self._shape_keys()
        for name in self._kinds():
            if name in ("length", "shape"):
                continue
            given = getattr(self, name) is not None
            if name in wanted and not given:
                raise ModelError("%s.%s" % (key, name), 'missing; shape "%s" needs %s' % (self.shape, ", ".join(wanted)))
            if name not in wanted and given:
                raise ModelError("%s.%s" % (key, name), 'not a key of shape "%s", which takes %s%s'
                                 % (self.shape, ", ".join(wanted), _suggestion(name, wanted)))
        # The width of the pile face for the p-y curves must be above 0.
        for name in _FACE_KEYS[self.shape]:
            if not getattr(self, name) > 0.0:
                raise ModelError("%s.%s" % (key, name), "the width of the pile face (%s) must be above 0, not %s"
                                 % (name, _number_text(getattr(self, name))))


@_part
class ElasticPlastic(Elastic):
    """An elastic section with plastic moment capacities: ``top_plastic_moment``
    and ``bottom_plastic_moment``, or ``plastic_moment`` for the H-piles."""

    NAME = "elastic_plastic"
    top_plastic_moment: Optional[float] = _opt("moment")
    bottom_plastic_moment: Optional[float] = _opt("moment")
    plastic_moment: Optional[float] = _opt("moment")

    def _shape_keys(self) -> tuple[str, ...]:
        extra = ("plastic_moment",) if self.shape.endswith("h_pile") else ("top_plastic_moment", "bottom_plastic_moment")
        return _SHAPE_KEYS[self.shape] + extra


@_part
class UserMomentStiffness(PileSection):
    """Nonlinear bending stiffness given as moment versus EI, one level per axial thrust."""

    NAME = "user_moment_stiffness"
    diameter: float = _key(_Real("dimension", above=0.0))
    levels: list[EILevel] = _key(_Many(EILevel, 100, omit_empty=True), [])


@_part
class UserMomentCurvature(PileSection):
    """Nonlinear bending stiffness given as moment versus curvature, one level per axial thrust."""

    NAME = "user_moment_curvature"
    diameter: float = _key(_Real("dimension", above=0.0))
    levels: list[CurvatureLevel] = _key(_Many(CurvatureLevel, 100, omit_empty=True), [])


@_part
class Micropile(PileSection):
    """A micropile: a length only (the engine's input check refuses it)."""

    NAME = "micropile"


_family(PileSection, RectangularConcrete, DrilledShaft, CasedShaft, CasedShaftFilledCore, CasedShaftVoidCore,
        SteelPipe, PrestressedCircular, PrestressedCircularHollow, PrestressedSquare, PrestressedSquareHollow,
        PrestressedOctagonal, PrestressedOctagonalHollow, Elastic, ElasticPlastic, UserMomentStiffness,
        UserMomentCurvature, Micropile)


# --- Soil layers ------------------------------------------------------------

TopBottom = tuple[float, float]


def _soil(unit: str = "", default: Any = MISSING) -> Any:
    """A soil value at the top and the bottom of the layer (one number: both)."""
    return _key(_Pair(_Real(unit)), default)


@_part
class PyPoint(_Part):
    """A point of a user p-y curve: y in the pile length unit, p a line load."""

    y: float = _key(_Real("pile length"))
    p: float = _key(_Real("line load"))


@_part
class Layer(_Part):
    """A soil or rock layer: one class per soil model. ``top`` and ``bottom``
    are depths below the pile head (depth unit); each soil value is one
    number or a pair (top, bottom), kept as a pair."""

    TAG = "model"
    top: float = _key(_Real("depth"))
    bottom: float = _key(_Real("depth"))


@_part
class SoftClay(Layer):
    NAME = "soft_clay"
    effective_unit_weight: TopBottom = _soil("unit weight")
    cohesion: TopBottom = _soil("cohesion")
    epsilon_50: TopBottom = _soil("", (0.0, 0.0))


@_part
class StiffClayWithFreeWater(Layer):
    NAME = "stiff_clay_with_free_water"
    effective_unit_weight: TopBottom = _soil("unit weight")
    cohesion: TopBottom = _soil("cohesion")
    epsilon_50: TopBottom = _soil("", (0.0, 0.0))
    subgrade_modulus: TopBottom = _soil("subgrade modulus", (0.0, 0.0))


@_part
class StiffClayWithoutFreeWater(Layer):
    NAME = "stiff_clay_without_free_water"
    effective_unit_weight: TopBottom = _soil("unit weight")
    cohesion: TopBottom = _soil("cohesion")
    epsilon_50: TopBottom = _soil("", (0.0, 0.0))


@_part
class StiffClayWithoutFreeWaterWithK(Layer):
    NAME = "stiff_clay_without_free_water_with_k"
    effective_unit_weight: TopBottom = _soil("unit weight")
    cohesion: TopBottom = _soil("cohesion")
    epsilon_50: TopBottom = _soil("", (0.0, 0.0))
    subgrade_modulus: TopBottom = _soil("subgrade modulus", (0.0, 0.0))


@_part
class ReeseSand(Layer):
    NAME = "reese_sand"
    effective_unit_weight: TopBottom = _soil("unit weight")
    friction_angle: TopBottom = _soil("angle")
    subgrade_modulus: TopBottom = _soil("subgrade modulus", (0.0, 0.0))


@_part
class ApiSand(Layer):
    NAME = "api_sand"
    effective_unit_weight: TopBottom = _soil("unit weight")
    friction_angle: TopBottom = _soil("angle")
    subgrade_modulus: TopBottom = _soil("subgrade modulus", (0.0, 0.0))


@_part
class LiquefiedSand(Layer):
    NAME = "liquefied_sand"
    effective_unit_weight: TopBottom = _soil("unit weight")


@_part
class WeakRock(Layer):
    NAME = "weak_rock"
    effective_unit_weight: TopBottom = _soil("unit weight")
    uniaxial_strength: TopBottom = _soil("stress")
    rock_modulus: TopBottom = _soil("stress")
    rqd: TopBottom = _soil("percent")
    k_rm: TopBottom = _soil()


@_part
class VuggyLimestone(Layer):
    NAME = "vuggy_limestone"
    effective_unit_weight: TopBottom = _soil("unit weight")
    uniaxial_strength: TopBottom = _soil("stress")


@_part
class PiedmontResidualSoil(Layer):
    """Piedmont residual soil; ``field_test`` chooses the test whose value gives
    the p-y curve (``"spt"``, ``"cpt"``, ``"dilatometer"``, ``"pressuremeter"``)."""

    NAME = "piedmont_residual_soil"
    effective_unit_weight: TopBottom = _soil("unit weight")
    field_test: tuple[str, str] = _key(_Pair(_Choice("spt", "cpt", "dilatometer", "pressuremeter")))
    spt_n60: TopBottom = _soil("blows")
    cone_tip_resistance: TopBottom = _soil("stress")
    dilatometer_modulus: TopBottom = _soil("stress")
    pressuremeter_modulus: TopBottom = _soil("stress")


@_part
class CementedSilt(Layer):
    NAME = "cemented_silt"
    effective_unit_weight: TopBottom = _soil("unit weight")
    cohesion: TopBottom = _soil("cohesion")
    friction_angle: TopBottom = _soil("angle")
    epsilon_50: TopBottom = _soil("", (0.0, 0.0))
    subgrade_modulus: TopBottom = _soil("subgrade modulus", (0.0, 0.0))


@_part
class Loess(Layer):
    NAME = "loess"
    effective_unit_weight: TopBottom = _soil("unit weight")
    cone_tip_resistance: TopBottom = _soil("stress")


@_part
class ElasticSubgrade(Layer):
    NAME = "elastic_subgrade"
    effective_unit_weight: TopBottom = _soil("unit weight")
    elastic_subgrade_modulus: TopBottom = _soil("stress")


def _check_py_curve(points: Sequence[PyPoint], key: str) -> None:
    # The engine's rule for a user p-y curve: 2 to 29 points, deflections that
    # do not decrease, the second point at a deflection above 0.
    if len(points) < 2:
        raise ModelError(key, "a user p-y curve needs at least 2 points, got %d" % len(points))
    for i in range(1, len(points)):
        if points[i].y < points[i - 1].y:
            raise ModelError("%s[%d].y" % (key, i + 1), "the deflections of a p-y curve must not decrease (%s after %s)"
                             % (_number_text(points[i].y), _number_text(points[i - 1].y)))
    if points[1].y <= 0.0:
        raise ModelError("%s[2].y" % key, "the second point of a p-y curve must lie at a deflection above 0")


@_part
class UserPyCurves(Layer):
    """p-y curves given point by point at the top and the bottom of the layer."""

    NAME = "user_py_curves"
    effective_unit_weight: TopBottom = _soil("unit weight")
    top_curve: list[PyPoint] = _key(_Many(PyPoint, 29))
    bottom_curve: list[PyPoint] = _key(_Many(PyPoint, 29))

    def _check(self, key: str) -> None:
        _check_py_curve(self.top_curve, key + ".top_curve")
        _check_py_curve(self.bottom_curve, key + ".bottom_curve")


@_part
class SoftClayWithJ(Layer):
    NAME = "soft_clay_with_j"
    effective_unit_weight: TopBottom = _soil("unit weight")
    cohesion: TopBottom = _soil("cohesion")
    epsilon_50: TopBottom = _soil("", (0.0, 0.0))
    j: TopBottom = _soil()


@_part
class MassiveRock(Layer):
    """Massive rock (not available for lateral analysis); ``rock_type`` is the
    Hoek-Brown rock type code, 1 to 71."""

    NAME = "massive_rock"
    effective_unit_weight: TopBottom = _soil("unit weight")
    uniaxial_strength: TopBottom = _soil("stress")
    rock_type: tuple[int, int] = _key(_Pair(_Int(1, 71)))
    gsi: TopBottom = _soil()
    fourth_value: TopBottom = _soil()


@_part
class FrozenSoil(Layer):
    """Frozen soil: no values (a lateral analysis refuses it: it has no p-y curves)."""

    NAME = "frozen_soil"


# Monopile (PISA) layers: s_u as the cohesion, the small-strain shear modulus
# G_0 in the cohesion unit, the relative density D_R in percent.


def _above_zero(unit: str, default: Any = MISSING) -> Any:
    return _key(_Pair(_Real(unit, above=0.0)), default)


def _percent(default: Any = MISSING) -> Any:
    return _key(_Pair(_Real("percent", 0.0, 100.0)), default)


@_part
class PisaClay(Layer):
    """Monopile clay, PISA design model (Cowden calibration): s_u and G_0 above 0."""

    NAME = "pisa_clay"
    effective_unit_weight: TopBottom = _soil("unit weight")
    cohesion: TopBottom = _above_zero("cohesion")
    shear_modulus: TopBottom = _above_zero("cohesion")


@_part
class PisaSand(Layer):
    """Monopile sand, PISA design model (general Dunkirk sand model): D_R 0 to
    100 %, G_0 above 0."""

    NAME = "pisa_sand"
    effective_unit_weight: TopBottom = _soil("unit weight")
    relative_density: TopBottom = _percent()
    shear_modulus: TopBottom = _above_zero("cohesion")


@_part
class PisaRule(_Part):
    """The depth variation of one conic parameter of a custom monopile set:
    ``"linear"`` P = P1 + P2 zeta, ``"exponential"`` P = P1 + P2 exp(P3 zeta),
    ``"yu_over_k"`` (x_u only) x_u = y_u / k of the same reaction; zeta is
    ``"z_over_d"``, ``"z_over_l"`` or ``"l_over_d"``; P1 and P2 each add their
    ``_dr`` term times D_R as a fraction."""

    form: str = _key(_Choice("linear", "exponential", "yu_over_k"))
    variable: str = _key(_Choice("z_over_d", "z_over_l", "l_over_d"), "z_over_d")
    p1: float = _key(_Real(), 0.0)
    p1_dr: float = _key(_Real(), 0.0)
    p2: float = _key(_Real(), 0.0)
    p2_dr: float = _key(_Real(), 0.0)
    p3: float = _key(_Real(), 0.0)


@_part
class PisaReaction(_Part):
    """The four conic parameters of one reaction."""

    x_u: PisaRule = _key(_One(PisaRule))
    n: PisaRule = _key(_One(PisaRule))
    k: PisaRule = _key(_One(PisaRule))
    y_u: PisaRule = _key(_One(PisaRule))

    def _check(self, key: str) -> None:
        for name in ("n", "k", "y_u"):
            if getattr(self, name).form == "yu_over_k":
                raise ModelError("%s.%s.form" % (key, name), 'the form "yu_over_k" (x_u = y_u/k) applies to the '
                                 "parameter x_u only")


@_part
class PisaParameters(_Part):
    """The parameter set of a custom monopile layer: the normalisation
    (``"clay"``: by s_u; ``"sand"``: by sigma'_v, the distributed moment by
    |p| D) and the rules of the distributed load ``p``, the distributed moment
    ``m``, the base shear and the base moment."""

    normalisation: str = _key(_Choice("clay", "sand"))
    p: PisaReaction = _key(_One(PisaReaction))
    m: PisaReaction = _key(_One(PisaReaction))
    base_shear: PisaReaction = _key(_One(PisaReaction))
    base_moment: PisaReaction = _key(_One(PisaReaction))


@_part
class PisaCustom(Layer):
    """Monopile soil with its own PISA parameter set; ``cohesion`` (s_u) is
    used with the clay normalisation only, ``relative_density`` only in the
    rules' D_R terms (0 where unused)."""

    NAME = "pisa_custom"
    effective_unit_weight: TopBottom = _soil("unit weight")
    cohesion: TopBottom = _soil("cohesion", (0.0, 0.0))
    relative_density: TopBottom = _percent((0.0, 0.0))
    shear_modulus: TopBottom = _above_zero("cohesion")
    parameters: PisaParameters = _key(_One(PisaParameters))

    def _check(self, key: str) -> None:
        if self.parameters.normalisation == "clay":
            for i, c in enumerate(self.cohesion):
                if not c > 0.0:
                    raise ModelError("%s.cohesion[%d]" % (key, i + 1), "the undrained shear strength s_u must be "
                                     "above 0 with the clay normalisation, got %s" % _number_text(c))


_family(Layer, SoftClay, StiffClayWithFreeWater, StiffClayWithoutFreeWater, StiffClayWithoutFreeWaterWithK,
        ReeseSand, ApiSand, LiquefiedSand, WeakRock, VuggyLimestone, PiedmontResidualSoil, CementedSilt, Loess,
        ElasticSubgrade, UserPyCurves, SoftClayWithJ, MassiveRock, FrozenSoil, PisaClay, PisaSand, PisaCustom)


# --- Loads ------------------------------------------------------------------


@_part
class HeadLoad(_Part):
    """A pile-head load case: one class per pair of head conditions.
    ``length_study`` includes the case in the study of pile-head deflection
    versus pile length."""

    TAG = "type"


def _thrust() -> Any:
    return _key(_Real("force"), 0.0)


def _study() -> Any:
    return _key(_Bool(), False)


@_part
class ShearMoment(HeadLoad):
    NAME = "shear_moment"
    shear: float = _key(_Real("force"))
    moment: float = _key(_Real("moment"))
    axial_thrust: float = _thrust()
    length_study: bool = _study()


@_part
class ShearSlope(HeadLoad):
    NAME = "shear_slope"
    shear: float = _key(_Real("force"))
    slope: float = _key(_Real("slope"))
    axial_thrust: float = _thrust()
    length_study: bool = _study()


@_part
class ShearRotationalStiffness(HeadLoad):
    NAME = "shear_rotational_stiffness"
    shear: float = _key(_Real("force"))
    rotational_stiffness: float = _key(_Real("rotational stiffness"))
    axial_thrust: float = _thrust()
    length_study: bool = _study()


@_part
class DeflectionMoment(HeadLoad):
    NAME = "deflection_moment"
    deflection: float = _key(_Real("pile length"))
    moment: float = _key(_Real("moment"))
    axial_thrust: float = _thrust()
    length_study: bool = _study()


@_part
class DeflectionSlope(HeadLoad):
    NAME = "deflection_slope"
    deflection: float = _key(_Real("pile length"))
    slope: float = _key(_Real("slope"))
    axial_thrust: float = _thrust()
    length_study: bool = _study()


_family(HeadLoad, ShearMoment, ShearSlope, ShearRotationalStiffness, DeflectionMoment, DeflectionSlope)


@_part
class DistributedLoadPoint(_Part):
    """A point of a distributed lateral load: depth in the pile length unit (in, m)."""

    depth: float = _key(_Real("pile length"))
    load: float = _key(_Real("line load"))


#: LRFD load types, in the order of the load factors of a combination.
LRFD_LOAD_TYPES = ("dead", "live", "earthquake", "impact", "wind", "water", "ice", "horizontal_soil",
                   "live_roof", "rain", "snow", "temperature", "special")


@_part
class LrfdLoadGroup(_Part):
    """An unfactored LRFD load group of one load type."""

    type: str = _key(_Choice(*LRFD_LOAD_TYPES))
    shear: float = _key(_Real("force"), 0.0)
    moment: float = _key(_Real("moment"), 0.0)
    axial_force: float = _key(_Real("force"), 0.0)
    distributed_load: list[DistributedLoadPoint] = _key(_Many(DistributedLoadPoint, 50, low=2, omit_empty=True), [])


@_part
class LrfdCombination(_Part):
    """An LRFD load combination: load factors by load type (left out: 0)."""

    name: str = _key(_Text())
    factors: dict[str, float] = _key(_Factors())
    flexure_resistance_factor: float = _key(_Real(), 0.75)
    shear_resistance_factor: float = _key(_Real(), 0.75)

    def _check(self, key: str) -> None:
        if sum(self.factors.values()) <= 0.0:
            raise ModelError(key + ".factors", "the load factors must add up to more than 0")


# --- Smaller tables ---------------------------------------------------------


@_part
class TipShearPoint(_Part):
    displacement: float = _key(_Real("pile length"))
    force: float = _key(_Real("force"))


@_part
class BatterAndSlope(_Part):
    ground_slope: float = _key(_Real("angle"), 0.0)
    pile_batter: float = _key(_Real("angle"), 0.0)


@_part
class PyModifier(_Part):
    depth: float = _key(_Real("depth"))
    p_multiplier: float = _key(_Real())
    y_multiplier: float = _key(_Real())


@_part
class SoilMovement(_Part):
    """Lateral soil movement (in, mm) at a depth (ft, m)."""

    depth: float = _key(_Real("depth"))
    movement: float = _key(_Real("soil movement"))


# --- The model --------------------------------------------------------------


@_part
class Model(_Part):
    """A whole problem. Build it from its parts, or read it with
    :meth:`load` (a ``.toml`` model file or a positional ``.inp``); write it
    with :meth:`save`; run it with :meth:`run`.

    The model is checked when it is built and again when it is written or
    run; :class:`ModelError` names the key (``layers[2].cohesion``, indices
    from 1). ``options`` left as they are take the defaults of the format
    (``max_deflection`` and ``tolerance`` those of the unit system).
    """

    units: str = _key(_Choice(*UNITS))
    text_encoding: str = _key(_Choice("utf-8", "latin-1"), "utf-8")
    title: Optional[str] = _key(_Text(optional=True), None)
    description: list[str] = _key(_Texts(4), [])
    axial_thrusts: Optional[list[float]] = _key(_Numbers("force", 100, optional=True), None)
    printed_py_depths: Optional[list[float]] = _key(_Numbers("depth", 100, optional=True), None)
    options: Options = _key(_One(Options), None)  # type: ignore[assignment]
    sections: list[PileSection] = _key(_Many(PileSection, 20), [])
    layers: list[Layer] = _key(_Many(Layer, 40), [])
    load_cases: list[HeadLoad] = _key(_Many(HeadLoad, 100), [])
    distributed_load: list[DistributedLoadPoint] = _key(_Many(DistributedLoadPoint, 50), [])
    lrfd_load_groups: list[LrfdLoadGroup] = _key(_Many(LrfdLoadGroup, 100), [])
    lrfd_combinations: list[LrfdCombination] = _key(_Many(LrfdCombination, 100), [])
    tip_shear: list[TipShearPoint] = _key(_Many(TipShearPoint, 50), [])
    batter_and_slope: Optional[BatterAndSlope] = _key(_One(BatterAndSlope, optional=True), None)
    py_modifiers: Optional[list[PyModifier]] = _key(_Many(PyModifier, 80, optional=True), None)
    soil_movements: list[SoilMovement] = _key(_Many(SoilMovement, 100, low=2), [])

    def _own_key(self, name: str) -> str:
        return name  # the model's keys are the document's top-level keys

    def __setattr__(self, name: str, value: Any) -> None:
        # Options left out are the format's defaults; max_deflection and
        # tolerance left as None take those of the unit system.
        if name == "options":
            value = Options() if value is None else value
            if isinstance(value, Options) and getattr(self, "units", None) in UNITS:
                value = value.for_units(self.units)
        super().__setattr__(name, value)

    def _check(self, key: str) -> None:
        # The rules between values that hold at any time; see _check_complete
        # for those of a model ready to run.
        top = "" if key == "Model" else key + "."
        lo_hi = _TOLERANCE_RANGE.get(self.units)
        if lo_hi and not lo_hi[0] <= self.options.tolerance <= lo_hi[1]:  # type: ignore[operator]
            raise ModelError(top + "options.tolerance", "must be %g to %g in %s units, got %g"
                             % (lo_hi[0], lo_hi[1], self.units, self.options.tolerance))
        texts = [("title", self.title or "")] + [("description[%d]" % (i + 1), d) for i, d in enumerate(self.description)]
        texts += [("lrfd_combinations[%d].name" % (i + 1), c.name) for i, c in enumerate(self.lrfd_combinations)]
        for name, text in texts:
            # The positional input holds a text line as 256 bytes of UTF-8 or Latin-1.
            try:
                size = len(text.encode(self.text_encoding))
            except UnicodeEncodeError:
                raise ModelError(top + name, 'a character above U+00FF cannot be written in Latin-1 '
                                 '(text_encoding = "latin-1")') from None
            if size > 256:
                raise ModelError(top + name, "a text line holds at most 256 bytes in %s; this one has %d"
                                 % (self.text_encoding, size))
        lateral = self.options.analysis == "lateral"
        if lateral and self.layers:
            layer_top = self.layers[0].top
            for i, layer in enumerate(self.layers):
                # The engine makes each layer's top the bottom of the layer above.
                if layer.bottom < layer_top:
                    raise ModelError("%slayers[%d].bottom" % (top, i + 1),
                                     "the bottom of the layer (%s) lies above its top (%s; the top of each layer "
                                     "is the bottom of the layer above)"
                                     % (_number_text(layer.bottom), _number_text(layer_top)))
                layer_top = layer.bottom
        if lateral and self.tip_shear:
            if self.tip_shear[0].displacement != 0.0:
                raise ModelError(top + "tip_shear[1].displacement", "the tip shear curve starts at a displacement "
                                 "of 0, not %s" % _number_text(self.tip_shear[0].displacement))
            for i in range(1, len(self.tip_shear)):
                if not self.tip_shear[i].displacement > self.tip_shear[i - 1].displacement:
                    raise ModelError("%stip_shear[%d].displacement" % (top, i + 1),
                                     "the displacements must increase (%s after %s)"
                                     % (_number_text(self.tip_shear[i].displacement),
                                        _number_text(self.tip_shear[i - 1].displacement)))
        if self.soil_movements and not self.options.use_soil_movement:
            raise ModelError(top + "soil_movements", "needs options.use_soil_movement = true")
        if self.printed_py_depths is not None and not self.options.print_py_curves:
            raise ModelError(top + "printed_py_depths", "needs options.print_py_curves = true")

    def _check_complete(self, top: str) -> None:
        """The rules of a model ready to be written and run: a pile, soil
        down to its tip, the lists an LRFD analysis needs, depths on the pile."""
        if not self.sections:
            raise ModelError(top + "sections", "at least one section is needed (1 to 20 sections)")
        pile_length = sum(s.length for s in self.sections)
        lateral = self.options.analysis == "lateral"
        ground = self.layers[0].top if self.layers else 0.0
        if lateral:
            bottom = self.layers[-1].bottom if self.layers else 0.0
            if pile_length > bottom:
                raise ModelError(top + ("layers[%d].bottom" % len(self.layers) if self.layers else "layers"),
                                 "the soil profile ends at %s, above the pile tip at %s; it must reach at least "
                                 "the pile tip" % (_number_text(bottom), _number_text(pile_length)))
        for name in ("lrfd_load_groups", "lrfd_combinations"):
            if (self.options.use_lrfd or self.lrfd_load_groups or self.lrfd_combinations) and not getattr(self, name):
                raise ModelError(top + name, "an LRFD analysis needs 1 to 100 %s"
                                 % ("load groups" if name == "lrfd_load_groups" else "load combinations"))
        if lateral and self.py_modifiers and self.py_modifiers[0].depth < ground:
            raise ModelError(top + "py_modifiers[1].depth", "the first row is at %s, above the ground surface at %s"
                             % (_number_text(self.py_modifiers[0].depth), _number_text(ground)))
        if lateral and self.options.print_py_curves:
            for i, depth in enumerate(self.printed_py_depths or []):
                if depth > pile_length or depth < max(ground, 0.0):
                    raise ModelError("%sprinted_py_depths[%d]" % (top, i + 1), "%s lies off the pile in the soil "
                                     "(from %s to the pile tip at %s)"
                                     % (_number_text(depth), _number_text(max(ground, 0.0)), _number_text(pile_length)))

    # -- documents

    @classmethod
    def from_dict(cls, raw: Any, key: str = "") -> "Model":
        """The model of a parsed document (a dict as ``tomllib`` gives)."""
        if not isinstance(raw, Mapping):
            raise ModelError(key, "expected a table, got %r" % (raw,))
        kinds = cls._kinds()
        for name in raw:
            if name not in kinds:
                raise ModelError((key + "." if key else "") + name, "unknown key%s" % _suggestion(name, list(kinds)))
        if "units" not in raw:
            raise ModelError((key + "." if key else "") + "units", 'missing; one of "uscs", "si", "general"')
        prefix = key + "." if key else ""
        values = {name: kinds[name].load(raw[name], prefix + name) for name in kinds if name in raw}
        try:
            return cls(**values)
        except ModelError as exc:  # a rule between values, named by its key path
            raise ModelError(prefix + exc.key, exc.problem) from None

    def to_dict(self) -> dict[str, Any]:
        """The document of the model, every option written out; lists left
        empty and values left as None are not written."""
        self.validate()
        out: dict[str, Any] = {}
        for name, kind in self._kinds().items():
            value = getattr(self, name)
            if value is None or (isinstance(value, list) and not value and name not in
                                 ("axial_thrusts", "printed_py_depths", "py_modifiers")):
                continue
            if (name == "description" and not value) or (name == "text_encoding" and value == "utf-8"):
                continue
            out[name] = kind.dump(value)
        return out

    def validate(self, key: str = "", complete: bool = True) -> None:
        """Checks the whole model, and with complete that it is ready to be
        written and run; raises :class:`ModelError` naming the key."""
        for name, kind in self._kinds().items():
            kind.normalize(getattr(self, name), (key + "." if key else "") + name, deep=True)
        self._check(key or "Model")
        if complete:
            self._check_complete(key + "." if key else "")

    @classmethod
    def from_toml(cls, text: str, source: str = "") -> "Model":
        """The model of a TOML document; source names it in errors."""
        try:
            raw = tomllib.loads(text)
        except tomllib.TOMLDecodeError as exc:
            raise ModelError(source, "not a TOML document: %s" % exc) from None
        try:
            return cls.from_dict(raw)
        except ModelError as exc:
            if source:
                raise ModelError("%s: %s" % (source, exc.key), exc.problem) from None
            raise

    def to_toml(self) -> str:
        """The model file (TOML) of the model."""
        import tomli_w

        # tomli_w writes every array over several lines; a list of numbers
        # (a top-bottom pair, a list of depths) reads better on one.
        return _NUMBER_ARRAY.sub(lambda m: "[%s]" % ", ".join(v.rstrip(",") for v in m.group(0)[1:-1].split()),
                                 tomli_w.dumps(self.to_dict()))

    @classmethod
    def load(cls, path: Union[str, "os.PathLike[str]"], *, command: Any = None) -> "Model":
        """Reads a model file (``.toml``) or a positional input (``.inp``,
        converted by ``ormyx convert``)."""
        path = os.fspath(path)
        ext = os.path.splitext(path)[1].lower()
        if ext == ".inp":
            with tempfile.TemporaryDirectory(prefix="ormyx-model-") as tmp:
                target = os.path.join(tmp, "model.toml")
                _convert(path, target, command)
                with open(target, encoding="utf-8") as f:
                    return cls.from_toml(f.read(), path)
        if ext != ".toml":
            raise ModelError(path, "a model is read from a .toml model file or a .inp positional input")
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        except OSError as exc:
            raise ModelError(path, "cannot read: %s" % exc.strerror) from None
        return cls.from_toml(text, path)

    def save(self, path: Union[str, "os.PathLike[str]"], *, command: Any = None) -> None:
        """Writes the model: a model file (``.toml``) or a positional input
        (``.inp``, written by ``ormyx convert``). The model is checked first;
        nothing is written when it is not valid."""
        path = os.fspath(path)
        ext = os.path.splitext(path)[1].lower()
        if ext not in (".toml", ".inp"):
            raise ModelError(path, "a model is written to a .toml model file or a .inp positional input")
        text = self.to_toml()
        if ext == ".toml":
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            return
        with tempfile.TemporaryDirectory(prefix="ormyx-model-") as tmp:
            source = os.path.join(tmp, os.path.splitext(os.path.basename(path))[0] + ".toml")
            with open(source, "w", encoding="utf-8") as f:
                f.write(text)
            _convert(source, path, command)

    def run(self, **kwargs: Any) -> Any:
        """Runs the model and returns its :class:`ormyx.Result`; takes the
        keywords of :func:`ormyx.run` (``command``, ``out``, ``name``, ...)."""
        from .engine import run

        return run(self, **kwargs)


_NUMBER_ARRAY = re.compile(r"\[\n(?:    [-+0-9.eE]+,\n)+\]")


def _convert(source: str, target: str, command: Any) -> None:
    """Converts between the positional input and the model file with the
    ``ormyx convert`` command; its error text becomes a ModelError."""
    from .engine import OrmyxError, find_command

    exe = find_command(command)
    try:
        done = subprocess.run([exe, "convert", source, "-o", target], capture_output=True, text=True,
                              errors="replace", timeout=120)
    except (OSError, subprocess.TimeoutExpired) as exc:
        raise OrmyxError("cannot run %s convert: %s" % (exe, exc)) from exc
    if done.returncode != 0 or not os.path.isfile(target):
        text = (done.stderr or done.stdout).strip() or "ormyx convert ended with status %d" % done.returncode
        raise ModelError("", text)
