import Ozel.Glossary

// The reader's favourites, or their own terms.
GlossaryScreen {
    id: root

    objectName: "FavoritesScreen"
    leftText: "Favoriten"
    rightText: "Eigene"
    emptyIcon: controller.lastUsedCollectionNumber === 2 ? "pencil" : "star-outline"
    emptyTitle: controller.lastUsedCollectionNumber === 2 ? "Noch keine eigenen Begriffe" : "Noch keine Favoriten"
    emptyText: controller.lastUsedCollectionNumber === 2 ? "Mit dem Plus legst du einen eigenen Begriff an."
                                                         : "Tippe bei einem Begriff auf den Stern, dann findest du ihn hier wieder."

    FavoritesScreenView { controller: root.controller }
}
