import Ozel.Glossary

// The glossary of the opened book or series, by letter or by chapter.
GlossaryScreen {
    id: root

    objectName: "DefinitionsScreen"
    leftText: "A–Z"
    rightText: "Kapitel"
    emptyIcon: "alphabetical"
    emptyTitle: "Noch keine Begriffe"
    emptyText: "Dieses Buch hat kein Glossar. Mit dem Plus legst du eigene Begriffe an."

    DefinitionsScreenView { controller: root.controller }
}
