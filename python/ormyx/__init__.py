"""Python interface of the Ormyx lateral pile analysis.

    import ormyx
    result = ormyx.run("examples/us_soft_clay.inp")
    print(result.cases[0].deflection[0], result.summary[0].m_max)

:func:`run` analyses one input file (or a text given as ``text=``) through
the ``ormyx`` command and returns a typed :class:`Result`; :class:`Model`
describes a problem by named, typed parts and reads and writes the model
file format (TOML); :func:`sweep` runs a model-building function or an input
template over a grid or a list of parameter sets on any
``concurrent.futures`` executor (or a ``dask.distributed`` client) and
returns one table. The core uses the standard library only (and Debian's
``python3-tomli-w`` to write model files); pandas, tqdm and matplotlib are
used when installed.
"""

from . import model
from .engine import OrmyxError, RunError, find_command, run
from .model import Model, ModelError, Options
from .results import (
    CaseSummary,
    Interaction,
    KMatrixRow,
    LengthPoint,
    LoadCase,
    LrfdRow,
    Message,
    MomentCurvature,
    OutputSummary,
    PisaBase,
    PisaCase,
    PisaCurve,
    PyCurve,
    Result,
    Section,
    Units,
)
from .sweep import STANDARD_OUTPUTS, SweepFailure, SweepResult, Template, TemplateError, parameter_sets, sweep

#: The project's own version number (semantic versioning), the same as the command's.
__version__ = "0.9.0"

__all__ = [
    "run",
    "sweep",
    "model",
    "Model",
    "ModelError",
    "Options",
    "find_command",
    "OrmyxError",
    "RunError",
    "TemplateError",
    "Template",
    "SweepResult",
    "SweepFailure",
    "STANDARD_OUTPUTS",
    "parameter_sets",
    "Result",
    "Units",
    "Message",
    "Section",
    "MomentCurvature",
    "Interaction",
    "PyCurve",
    "PisaCurve",
    "PisaCase",
    "PisaBase",
    "LoadCase",
    "CaseSummary",
    "OutputSummary",
    "LengthPoint",
    "LrfdRow",
    "KMatrixRow",
]
