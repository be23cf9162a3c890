"""ormyx.sweep: template checks before any run, the table against single
runs, failed runs kept with their errors, the Dask executor, progress."""

from __future__ import annotations

import concurrent.futures as cf
import io

import pytest

import ormyx
from ormyx.progress import _TextBar
from conftest import pipe_template


@pytest.mark.parametrize(
    "template, parameters, message",
    [
        ("ORMYXP6\n{L}\n", {"V": [1]}, r"no value for \{L\}"),
        ("ORMYXP6\n{L}\n", [{"L": 1, "Q": 2}], "Q is not in the template"),
        ("ORMYXP6\n{L\n", {"L": [1]}, "braces do not pair up"),
        ("ORMYXP6\n{}\n", {"L": [1]}, "not a plain name"),
        ("ORMYXP6\n{L.x}\n", {"L": [1]}, "not a plain name"),
        ("ORMYXP6\n{L:.2f}\n", {"L": ["ten"]}, "cannot write"),
        ("ORMYXP6\nno placeholder\n", {"L": [1]}, "no placeholder"),
        ("ORMYXP6\n{status}\n", {"status": [1]}, "name of a result column"),
        ("ORMYXP6\n{L}\n", {"L": [1]}, "unknown output"),
        ("ORMYXP6\n{L}\n", {"L": [1]}, "cannot be sent to a process pool"),
    ],
)
def test_template_problems_stop_the_study_before_any_run(template, parameters, message, tmp_path):
    # The command does not exist: a check that came after a run would fail
    # with OrmyxError instead of TemplateError.
    outputs = {"unknown output": ["no_such_output"],
               "cannot be sent to a process pool": {"y": lambda r: r.status}}.get(message)
    with pytest.raises(ormyx.TemplateError, match=message):
        ormyx.sweep(template, parameters, outputs=outputs, command=tmp_path / "missing")


def test_grid_and_list_parameter_sets():
    assert ormyx.parameter_sets({"L": [1, 2], "V": [3, 4]}) == [
        {"L": 1, "V": 3}, {"L": 1, "V": 4}, {"L": 2, "V": 3}, {"L": 2, "V": 4}]
    assert ormyx.parameter_sets({"L": 5}) == [{"L": 5}]
    assert ormyx.parameter_sets([{"L": 1}, {"L": 2}]) == [{"L": 1}, {"L": 2}]


def head_moment(result: ormyx.Result) -> float:
    return result.cases[0].moment[0]


def test_sweep_table_equals_single_runs_and_keeps_failed_runs(command):
    template = pipe_template()
    sets = [{"L": 80.0, "V": 10000.0}, {"L": -5.0, "V": 10000.0}, {"L": 80.0, "V": 30000.0}]
    with cf.ThreadPoolExecutor(max_workers=2) as pool:
        table = ormyx.sweep(template, sets, pool, command=command, batch_size=2,
                            outputs={"y_top": "y_top", "m_max": "m_max", "m_head": head_moment})
    assert table.columns == ["L", "V", "y_top", "m_max", "m_head", "status", "error"]
    assert [r["L"] for r in table.rows] == [80.0, -5.0, 80.0]  # order of the sets, failed run kept
    assert len(table) == 3 and list(table) == table.rows

    bad = table.rows[1]
    assert bad["y_top"] is None and 100 < bad["status"] < 200 and "Input Data Error" in bad["error"]
    assert [(f.index, f.parameters) for f in table.failures] == [(1, sets[1])]

    for row, params in zip(table.rows, sets):
        if row["error"] is not None:
            continue
        single = ormyx.run(text=template.format(**params), command=command)
        assert row["y_top"] == single.summary[0].y_top
        assert row["m_max"] == single.summary[0].m_max
        assert row["m_head"] == single.cases[0].moment[0]
    # More shear, more deflection.
    assert table.rows[2]["y_top"] > table.rows[0]["y_top"] > 0


def test_table_as_dataframe():
    pd = pytest.importorskip("pandas")
    table = ormyx.SweepResult(["L"], ["y_top"], [{"L": 1.0, "y_top": 0.5, "status": 0, "error": None},
                                                 {"L": 2.0, "y_top": None, "status": 105, "error": "failed"}])
    frame = table.to_dataframe()
    assert isinstance(frame, pd.DataFrame) and list(frame.columns) == table.columns and len(frame) == len(table)
    assert frame["L"].tolist() == [1.0, 2.0] and frame["error"].tolist()[1] == "failed"


def test_process_pool_and_dask_give_the_same_table(command):
    distributed = pytest.importorskip("distributed")
    template = pipe_template()
    grid = {"L": [60.0, 80.0], "V": [10000.0, 20000.0]}
    pooled = ormyx.sweep(template, grid, command=command)  # the default process pool
    with distributed.LocalCluster(n_workers=1, threads_per_worker=2, processes=False,
                                  dashboard_address=None) as cluster, distributed.Client(cluster) as client:
        dasked = ormyx.sweep(template, grid, client, command=command)
    assert pooled.failures == [] and dasked.rows == pooled.rows
    assert [(r["L"], r["V"]) for r in pooled.rows] == [(60.0, 10000.0), (60.0, 20000.0),
                                                      (80.0, 10000.0), (80.0, 20000.0)]


def test_text_progress_bar_counts_runs_and_failures():
    stream = io.StringIO()
    bar = _TextBar(3, stream)
    bar.update(2, 1)
    bar.update(1, 0)
    bar.close()
    last = stream.getvalue().rstrip("\n").split("\r")[-1]
    assert last.startswith("[" + "#" * 30 + "] 3/3 runs, 1 failed")


def pipe_model(L: float, V: float) -> ormyx.Model:
    """The model of pipe_template(): the steel pipe pile in API sand with
    its length L (ft) and pile-head shear V (lbs), on 40 increments."""
    from test_model import us_pipe_api_sand

    model = us_pipe_api_sand()
    model.sections[0].length = L
    model.load_cases[0].shear = V
    model.options.increments = 40
    model.options.print_summary_only = True
    return model


def not_a_model(L: float) -> int:
    return 1


def too_short(L: float) -> ormyx.Model:
    model = pipe_model(80.0, 1e4)
    model.layers[1].bottom = L  # the soil must still reach the bottom of the layer above
    return model


@pytest.mark.parametrize(
    "builder, parameters, message",
    [
        (pipe_model, {"L": [80.0]}, r"run 0: the parameters do not fit pipe_model: missing a required argument: 'V'"),
        (pipe_model, [{"L": 80.0, "V": 1.0, "Q": 2}], "got an unexpected keyword argument 'Q'"),
        (not_a_model, {"L": [80.0]}, "the builder returned int, not an ormyx.Model"),
        (pipe_model, {"L": [80.0, 0.0], "V": [1.0]}, r"run 1 \{'L': 0.0, 'V': 1.0\}: SteelPipe.length: must be above 0"),
        (too_short, {"L": [5.0]}, r"run 0 \{'L': 5.0\}: layers\[2\].bottom: the bottom of the layer \(5\) lies above its top \(10;"),
    ],
)
def test_model_builder_problems_stop_the_study_before_any_run(builder, parameters, message, tmp_path):
    # As for templates, the command does not exist: a check after a run
    # would fail with OrmyxError instead.
    with pytest.raises(ormyx.TemplateError, match=message):
        ormyx.sweep(builder, parameters, command=tmp_path / "missing")


def test_sweep_of_a_model_builder_equals_the_template_sweep(model_command):
    # The models go through the model file and the converter, the template
    # is positional text: the same problems give the same table.
    sets = [{"L": 60.0, "V": 10000.0}, {"L": 80.0, "V": 30000.0}, {"L": 80.0, "V": 10000.0}]
    with cf.ThreadPoolExecutor(max_workers=2) as pool:
        built = ormyx.sweep(pipe_model, sets, pool, command=model_command, batch_size=2)
        texts = ormyx.sweep(pipe_template(), sets, pool, command=model_command, batch_size=2)
    assert built.failures == [] and len(built) == 3
    assert built.rows == texts.rows
    assert built.rows[1]["y_top"] > built.rows[2]["y_top"] > 0


def test_template_text_or_file_never_guessed(tmp_path):
    # A str is the template's text; a file is given as a path object, and a
    # .toml file is a model file template.
    path = tmp_path / "pile.inp"
    path.write_text("ORMYXP6\n{L}\n")
    assert ormyx.Template(path).text == "ORMYXP6\n{L}\n" and ormyx.Template(path).format == "inp"
    with pytest.raises(ormyx.TemplateError, match="no placeholder"):
        ormyx.Template(str(path))
    toml = tmp_path / "pile.toml"
    toml.write_text('units = "uscs"\n[[sections]]\ntype = "micropile"\nlength = {L}\n')
    assert ormyx.Template(toml).format == "toml" and ormyx.Template(toml).names == ["L"]
    with pytest.raises(ormyx.TemplateError, match="cannot read the template"):
        ormyx.Template(tmp_path / "missing.inp")
