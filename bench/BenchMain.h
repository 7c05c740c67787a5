#pragma once

// The main of a benchmark program, run once its application is up.
#include <QApplication>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <benchmark/benchmark.h>

namespace bench {

// Views and drawing: a widget application on the offscreen platform, with the debug lines off.
inline int correrConPantalla(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Messages and models only: a core application, with the debug lines of skipped input off.
inline int correrSinPantalla(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
