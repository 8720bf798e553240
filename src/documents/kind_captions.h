#pragma once

// The captions of a document kind (1 to 8) that the document windows share:
// the window's title, its partner's code and name labels, the reference
// label, and the receipt and document-set commands ("------" where the
// kind has none). Each window names its own print command.
struct KindCaptions {
    const char *title, *code, *name, *ref, *receipt, *set;
};
// Kinds outside 1 to 8 count as kind 1.
const KindCaptions &kindCaptions(int kind);
