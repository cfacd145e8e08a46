// Padding, alignment, line joining and accent removal for the printed forms. "Blank" here is
// any character up to the space (tabs and control characters included), because observations
// are typed or pasted with tabs and stray carriage returns that must not reach the form.
#include "text/text_routines.h"

#include <optional>

#include "text/utf8.h"

namespace nuvra::text {

namespace {

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

// Blanks that bring `text` up to `width` characters (0 or less when it is as long already),
// computed wide so that no width, however extreme, overflows.
int blanksToWidth(std::string_view text, int width) {
    const auto missing = static_cast<long long>(width) - static_cast<long long>(utf8Length(text));
    return missing > 0 ? static_cast<int>(missing) : 0;
}

// The replacement of one character, or nothing when it is kept. The table covers what the
// printers' code pages lack, including a few symbols mapped to letters of similar shape.
std::optional<char> replacementOf(char32_t c) {
    switch (c) {
        case 34:
        case 39:
        case 163:
        case 164:
        case 169:
        case 172:
        case 177:
        case 182:
        case 188:
        case 189:
        case 190:
        case 191:
        case 222:
        case 247:
        case 254:
        case 8221:
        case 8224:
        case 8225:
            return ' ';
        case 161:
            return 'I';
        case 162:
        case 231:
            return 'c';
        case 165:
        case 253:
        case 255:
            return 'y';
        case 166:
        case 170:
            return 'a';
        case 167:
        case 176:
        case 186:
        case 248:
            return 'o';
        case 178:
            return '2';
        case 179:
            return '3';
        case 181:
        case 249:
        case 250:
        case 251:
            return 'u';
        case 199:
            return 'C';
        case 208:
            return 'D';
        case 209:
            return 'N';
        case 216:
            return 'O';
        case 217:
        case 218:
        case 219:
            return 'U';
        case 221:
        case 376:
            return 'Y';
        case 223:
            return 'b';
        case 241:
            return 'n';
        case 338:
            return 'R';
        case 339:
        case 352:
            return 'S';
        case 381:
            return 'Z';
        case 382:
            return 'z';
        case 402:
            return 'f';
        default:
            break;
    }
    if (c >= 192 && c <= 198) {
        return 'A';
    }
    if (c >= 200 && c <= 203) {
        return 'E';
    }
    if (c >= 204 && c <= 207) {
        return 'I';
    }
    if (c >= 210 && c <= 214) {
        return 'O';
    }
    if (c >= 224 && c <= 230) {
        return 'a';
    }
    if (c >= 232 && c <= 235) {
        return 'e';
    }
    if (c >= 236 && c <= 239) {
        return 'i';
    }
    if (c >= 242 && c <= 246) {
        return 'o';
    }
    return std::nullopt;
}

}  // namespace

std::string Replica(char32_t c, int n) {
    std::string out;
    std::string one;
    appendUtf8(one, c);
    for (int i = 0; i < n; ++i) {
        out += one;
    }
    return out;
}

std::string PreencheEsquerda(std::string_view Texto, int Largura) {
    std::string out = Replica(' ', blanksToWidth(Texto, Largura));
    out += Texto;
    return out;
}

std::string AlinhaDireita(std::string_view Texto, int Largura) {
    std::string out = Replica(' ', blanksToWidth(Texto, Largura));
    out += trimBlanks(Texto);
    return out;
}

std::string JuntaLinhas(std::string_view texto) {
    std::string out;
    std::size_t start = 0;
    while (start < texto.size()) {
        const std::size_t end = texto.find_first_of("\r\n", start);
        const std::size_t lineEnd = end == std::string_view::npos ? texto.size() : end;
        out += trimBlanks(texto.substr(start, lineEnd - start));
        out.push_back(' ');
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
        if (texto[end] == '\r' && start < texto.size() && texto[start] == '\n') {
            ++start;
        }
    }
    return std::string(trimBlanks(out));
}

std::string RemoveAcentos(std::string_view texto) {
    std::string out;
    out.reserve(texto.size());
    for (std::size_t offset = 0; offset < texto.size();) {
        const Utf8Char c = decodeUtf8At(texto, offset);
        offset += c.bytes.size();
        if (const std::optional<char> replacement = replacementOf(c.codePoint)) {
            out.push_back(*replacement);
        } else {
            out += c.bytes;
        }
    }
    return out;
}

}  // namespace nuvra::text
