import Ozel.Platform
import Ozel.Theme

// Running text with the markup of the books.
RichLabel {
    color: Theme.text
    linkColor: Theme.accent
    font: Theme.body
    lineHeight: Theme.lineHeight
}
