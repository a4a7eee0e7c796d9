import QtQuick
import Orvantis

// How often each size of move happened: a 50-wide rounded bar per bin with its label and count over
// it; tapping a bar raises it and shows its tooltip.
GrammarBarChart {
    objectName: "movesHistogram"
    height: 400
    barWidth: 50
    selectOnTap: true
}
