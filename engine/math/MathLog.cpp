/*
 * Routes math warnings through one replaceable global function pointer, which is never null, so
 * sending needs no check.
 */
#include "engine/math/MathLog.h"

#include <cstdio>

namespace engine {

namespace {

void StderrSink(const char* message) { std::fprintf(stderr, "Warning: %s\n", message); }

MathWarningSink g_sink = &StderrSink;

}  // namespace

void SetMathWarningSink(MathWarningSink sink) { g_sink = sink ? sink : &StderrSink; }

void MathWarning(const char* message) { g_sink(message); }

}  // namespace engine
