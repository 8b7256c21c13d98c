#include <sstream>

#include "base/Utf8.h"
#include "services/QorUtils.h"
#include "stage/Label.h"
#include "stage/Sprite.h"
#include "stage/layout/Property.h"

namespace pennant::QorUtils {

namespace {

/// Measures texts in a label's style, free of the label's box.
class LineFit {
public:
    LineFit(const Label& label, float maxWidth) : probe_("", label.style()), maxWidth_(maxWidth) { probe_.setSize({}); }

    bool overflows(const std::string& line) {
        probe_.setText(line);
        return probe_.width() > maxWidth_;
    }

private:
    Label probe_;
    float maxWidth_;
};

std::string wrapCharacters(const std::string& text, LineFit& fit, bool cutsShort) {
    std::string result;
    std::string line;
    for (const char32_t codePoint : utf8::decode(text)) {
        const std::string character = utf8::encode(codePoint);
        if (fit.overflows(line + character)) {
            if (cutsShort) return result + "...";
            result += '\n';
            line.clear();
        }
        result += character;
        line += character;
    }
    return result;
}

/// The words of a text; a space at its very start or end stays on the word beside it.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    if (words.empty()) return words;
    if (text.starts_with(' ')) words.front().insert(0, " ");
    if (text.ends_with(' ')) words.back() += ' ';
    return words;
}

std::string wrapWords(const std::string& text, LineFit& fit) {
    std::string result;
    std::string line;
    for (const std::string& word : wordsOf(text)) {
        if (line.empty()) {
            line = word;
        } else if (fit.overflows(line + ' ' + word)) {
            result += line + '\n';
            line = word;
        } else {
            line += ' ' + word;
        }
    }
    return result + line;
}

}  // namespace

void wordWrap(Label* label, const std::string& text, float maxWidth, WrapMode mode) {
    if (!label) return;
    LineFit fit(*label, maxWidth);
    if (!fit.overflows(text)) {
        label->setText(text);
    } else if (mode == WrapMode::Words) {
        label->setText(wrapWords(text, fit));
    } else {
        label->setText(wrapCharacters(text, fit, mode == WrapMode::Ellipsis));
    }
}

void replaceTexture(Sprite* sprite, const std::string& path) {
    if (!sprite || path.empty() || path == "null") return;
    sprite->setImage(localizedPath(path, sprite->languageIndex()));
}

}  // namespace pennant::QorUtils
