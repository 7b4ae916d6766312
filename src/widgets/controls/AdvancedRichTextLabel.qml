import Ozel.Platform

// The label for rows that are often inactive. A canvas group fades it without telling it, and its canvas scales it
// likewise, so neither costs an inactive label any work.
RichLabel {}
