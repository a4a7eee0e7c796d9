import QtQml

// A text that outlives the field showing it: a screen hands one to a dialog so that what was typed there
// is kept for the next opening (a commission).
QtObject {
    property string text
}
