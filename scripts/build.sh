#!/usr/bin/env bash
# Configures and builds Dovix in ./build (installing what is missing first). Extra CMake options may be given in
# DOVIX_CMAKE_ARGS, e.g. DOVIX_CMAKE_ARGS="-DDOVIX_WERROR=ON".
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# shellcheck disable=SC2086  # the options are split on blanks on purpose
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo ${DOVIX_CMAKE_ARGS:-} >/dev/null
cmake --build build -j"${DOVIX_JOBS:-$(nproc)}"
