import Ozel.Content
import Ozel.Shell

TextScreen {
    objectName: "AboutUsScreen"
    title: Texts.shellAboutUs
    textFile: "aboutUs"

    AboutUsScreenView {}
}
