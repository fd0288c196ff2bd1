// The two readers of user-length text, on input shaped to hurt: the RTF reader
// on one long paragraph whose format changes every few characters, and
// TextFolie on markup groups in a row and nested in each other.
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RtfLeser.h"
#include "typeset/folienT.h"

#include <QImage>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// About Bytes of RTF: one paragraph of "\b a\b0 b " over and over, words of
// two letters whose format changes in the middle. (Without the blanks it
// would be one word of 100,000 letters, and Qt's line breaking is quadratic
// in the length of a word that has to be broken anywhere: 5 s at 200 KB even
// without any format, while reading it takes under 0.1 s.)
QByteArray FormatiertesRtf(int Bytes)
{
    QByteArray Rtf("{\\rtf1\\ansi ");
    while (Rtf.size() < Bytes)
        Rtf += "\\b a\\b0 b ";
    return Rtf + "\\par}";
}

void BM_RtfLesen(benchmark::State& State)
{
    const QByteArray Rtf = FormatiertesRtf(static_cast<int>(State.range(0)) * 1024);
    for (auto _ : State) {
        QTextDocument Dokument;
        Dokument.setTextWidth(250); // about the instruction box
        if (!LeseRtf(Rtf, Dokument))
            State.SkipWithError("RTF nicht gelesen");
        benchmark::DoNotOptimize(Dokument.size()); // laid out, as before the first paint
    }
}

// Groups markup groups, in a row (0) or nested (1), built, drawn and freed on
// a Qt canvas over an image, as a solution line is.
void BM_TextFolie(benchmark::State& State)
{
    const int Gruppen = 2000;
    std::string Text;
    if (State.range(0) == 0) {
        for (int I = 0; I < Gruppen; ++I)
            Text += I % 2 ? "h*i<c>" : "a*u<bc>";
    } else {
        for (int I = 0; I < Gruppen; ++I)
            Text += "x*u<";
        Text += "y" + std::string(Gruppen, '>');
    }
    QImage Bild(400, 100, QImage::Format_RGB32);
    Bild.fill(Qt::white);
    TQtCanvas Canvas(Bild);
    for (auto _ : State) {
        auto F = TextFolie(Canvas, Text, 10);
        if (!F) {
            State.SkipWithError("keine Folie");
            break;
        }
        Canvas.MoveTo(0, 50);
        F->Darstellen(Canvas);
    }
}

} // namespace

BENCHMARK(BM_RtfLesen)->Name("RtfLesen")->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)
    ->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_TextFolie)->Name("TextFolie")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()
    ->Iterations(1)->Repetitions(9)->ReportAggregatesOnly(true);
