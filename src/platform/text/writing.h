// How the language on the screen is written, as far as setting its texts goes: which face of the CJK font draws its
// characters, and where its lines may end. The game sets the writing of the language it shows; it holds until the
// next one is set.
#pragma once

enum class Writing { Alphabetic, Japanese, Korean, SimplifiedChinese, TraditionalChinese };

// The same character is drawn differently in each; the values are the faces' places in the font collection.
enum class CjkFace { Japanese = 0, Korean = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

void SetWriting(Writing writing);
Writing CurrentWriting();
// An alphabetic writing borrows the Japanese face for the odd character that its own font lacks.
CjkFace FaceOf(Writing writing);
