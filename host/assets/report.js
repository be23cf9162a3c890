(function () {
  var errors = document.getElementById('page-errors');
  window.addEventListener('error', function (e) { errors.textContent += (e.message || 'error') + '\n'; });
  var spec = JSON.parse(document.getElementById('ormyx-data').textContent);
  var palette = ['#1f77b4', '#d62728', '#2ca02c', '#ff7f0e', '#9467bd', '#8c564b', '#e377c2',
                 '#17becf', '#7f7f7f', '#bcbd22'];
  var summary = [];
  spec.charts.forEach(function (c) {
    var canvas = document.getElementById('canvas-' + c.id);
    var datasets = c.datasets.map(function (d) {
      var color = d.color < 0 ? '#6d4c2f' : palette[d.color % palette.length];
      return {
        label: d.label,
        data: d.data.map(function (p) { return { x: p[0], y: p[1] }; }),
        showLine: d.kind !== 'marker' && d.kind !== 'square',
        borderColor: color,
        backgroundColor: color,
        borderWidth: d.kind === 'ground' ? 2.5 : 2,
        borderDash: d.kind === 'dash' ? [6, 4] : (d.kind === 'ground' ? [10, 4] : []),
        pointRadius: d.kind === 'marker' || d.kind === 'square' ? 8 : (d.kind === 'linepoints' ? 3 : 0),
        pointHoverRadius: 5,
        pointStyle: d.kind === 'marker' ? 'rectRot' : (d.kind === 'square' ? 'rect' :
                    (d.kind === 'linepoints' ? 'circle' : 'line')),
        yAxisID: d.right ? 'y2' : 'y',
        inLegend: d.legend
      };
    });
    // Tick labels: plain numbers, or exponent form with as many digits as the
    // tick spacing needs when the values are very large or very small.
    var ticks = { callback: function (v, i, all) {
      var top = 0;
      all.forEach(function (t) { top = Math.max(top, Math.abs(t.value)); });
      var step = all.length > 1 ? Math.abs(all[1].value - all[0].value) : top;
      var a = Math.abs(v);
      if (top >= 1e5 || (top > 0 && top < 1e-3)) {
        var digits = step > 0 ? Math.ceil(Math.log10(top / step)) : 1;
        return v === 0 ? '0' : v.toExponential(Math.min(4, Math.max(1, digits)));
      }
      return Number(v.toPrecision(6)); } };
    var scales = {
      x: { type: 'linear', title: { display: true, text: c.x },
           ticks: Object.assign({ maxTicksLimit: 5, maxRotation: 0 }, ticks) },
      y: { type: 'linear', reverse: c.reverseY, title: { display: true, text: c.y }, ticks: ticks }
    };
    if (c.y2) {
      scales.y2 = { type: 'linear', position: 'right', title: { display: true, text: c.y2 },
                    grid: { drawOnChartArea: false }, ticks: ticks };
    }
    var chart = new Chart(canvas, {
      type: 'scatter',
      data: { datasets: datasets },
      options: {
        animation: false, responsive: true, maintainAspectRatio: false,
        plugins: {
          title: { display: true, text: c.title },
          legend: { labels: { usePointStyle: true, filter: function (item, data) {
            return data.datasets[item.datasetIndex].inLegend; } } }
        },
        scales: scales
      }
    });
    summary.push({ id: c.id, title: c.title, datasets: chart.data.datasets.length,
                   points: chart.data.datasets.map(function (d) { return d.data.length; }),
                   labels: chart.data.datasets.map(function (d) { return d.label; }) });
  });
  document.getElementById('chart-summary').textContent = JSON.stringify(summary);
  document.body.setAttribute('data-rendered', String(summary.length));
})();
