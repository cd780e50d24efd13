#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The folders of src/ include only the layers their library links, and the layers below the windows
# include no header of Qt's widget, painting or printing modules.
#   layering.sh SOURCE_DIR QT_HEADERS               checks SOURCE_DIR/src
#   layering.sh --self-check SOURCE_DIR QT_HEADERS  plants one wrong include at a time in a copy and
#                                                   expects each to be found
# QT_HEADERS is the folder that holds Qt's module folders (QtCore, QtGui, QtWidgets ...).
set -u

# Each layer and what it may include: itself and the layers its library links, directly or not.
declare -A allowed=(
    [platform/core]="platform/core"
    [platform/gui]="platform/gui platform/core printing"
    [diagnostics]="diagnostics platform/core"
    [context]="context diagnostics platform/core"
    [engine]="engine diagnostics platform/core"
    [grid]="grid context diagnostics platform/core"
    [data]="data context diagnostics platform/core"
    [play]="play engine data context diagnostics platform/core"
    [windows]="windows play engine grid data context diagnostics platform/gui platform/core"
    [app]="app windows play engine grid data context diagnostics platform/gui platform/core"
    # The printing module the program loads: Qt only. Only the platform's printing knows its functions.
    [printing]="printing"
)
# Built on Qt Core (and Qt SQL) only.
core_only=" platform/core diagnostics context engine grid data play "
gui_modules="QtGui QtWidgets QtPrintSupport QtOpenGL QtOpenGLWidgets QtSvg QtSvgWidgets QtCharts"

# The layer a source file belongs to, from its path under src/, into $layer; empty when it has none.
layer_of_file() {
    local path=$1
    layer=
    case "$path" in
        main.cpp) layer=app ;;
        platform/core/*) layer=platform/core ;;
        platform/gui/*) layer=platform/gui ;;
        platform/*) ;;
        */*) [ -n "${allowed[${path%%/*}]+x}" ] && layer=${path%%/*} ;;
    esac
}

# The layer an include names ("engine/cLotto.h" gives engine) into $target: "?" for a folder of src/
# that is no layer (the platform's own folder included, which has only core and gui), empty for
# anything else.
layer_of_include() {
    local name=$1 src=$2
    target=
    case "$name" in
        platform/core/*) target=platform/core ;;
        platform/gui/*) target=platform/gui ;;
        platform/*) target="?" ;;
        */*)
            if [ -n "${allowed[${name%%/*}]+x}" ]; then
                target=${name%%/*}
            elif [ -d "$src/${name%%/*}" ]; then
                target="?"
            fi
            ;;
    esac
}

is_gui_header() {
    local name=$1 qt=$2 module
    for module in $gui_modules; do
        case "$name" in "$module" | "$module"/*) return 0 ;; esac
        [ -f "$qt/$module/$name" ] && return 0
    done
    return 1
}

check() {
    local src=$1/src qt=$2 faults=0 file rel layer line name target
    local include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"]'
    [ -d "$src" ] || { echo "no src folder in $1"; return 2; }
    [ -f "$qt/QtCore/QObject" ] || { echo "no Qt headers in $qt"; return 2; }
    while IFS= read -r file; do
        rel=${file#"$src"/}
        layer_of_file "$rel"
        if [ -z "$layer" ]; then
            echo "$rel: in no layer (give its folder a place in tests/layering.sh)"
            faults=$((faults + 1))
            continue
        fi
        while IFS= read -r line; do
            [[ $line =~ $include_pattern ]] || continue
            name=${BASH_REMATCH[1]}
            layer_of_include "$name" "$src"
            if [ "$target" = "?" ]; then
                echo "$rel: includes $name, which is in no layer"
                faults=$((faults + 1))
            elif [ -n "$target" ] && [[ " ${allowed[$layer]} " != *" $target "* ]]; then
                echo "$rel: $layer includes $name of $target"
                faults=$((faults + 1))
            elif [[ "$core_only" == *" $layer "* ]] && is_gui_header "$name" "$qt"; then
                echo "$rel: $layer is on Qt Core only but includes <$name>"
                faults=$((faults + 1))
            fi
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file")
    done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) | sort)
    echo "$faults includes against the layers"
    [ "$faults" -eq 0 ]
}

# Each wrong include, planted alone in a copy of the tree, must fail the check.
self_check() {
    local root=$1 qt=$2 work plant file text failures=0
    work=$(mktemp -d) || return 2
    trap 'rm -rf "$work"' RETURN
    cp -r "$root/src" "$work/src"
    if ! check "$work" "$qt" >/dev/null; then
        echo "the unchanged tree fails already"
        return 1
    fi
    local plants=(
        'engine/cLotto.h|#include "windows/frmMain.h"'
        'diagnostics/DebugLog.h|#include "context/AppState.h"'
        'platform/core/Keypad.h|#include "platform/gui/WidgetKeypad.h"'
        'platform/core/Clock.h|#include "diagnostics/Procedure.h"'
        'engine/cLotto.cpp|#include "data/Draw.h"'
        'data/Draw.h|#include "grid/cFlexGrid.h"'
        'windows/frmMain.h|#include "app/MDIForm1.h"'
        'grid/cFlexGrid.cpp|#include "platform/Keypad.h"'
        'platform/core/Keypad.h|#include <QWidget>'
        'data/Draw.h|#include <QtWidgets/QLabel>'
        'context/AppState.h|#include <QColor>'
        'engine/cLotto.h|#include <QtPrintSupport>'
        'play/CheckSetup.cpp|#include "windows/CheckPanel.h"'
        'play/CheckReport.h|#include "grid/cFlexGrid.h"'
        'data/DrawStore.h|#include "play/CheckSetup.h"'
        'play/CheckPrintout.cpp|#include <QPainter>'
        'printing/PrintingModule.cpp|#include "platform/core/RuntimeError.h"'
        'windows/frmFavorites.cpp|#include "printing/PrintingModule.h"'
    )
    for plant in "${plants[@]}"; do
        file=${plant%%|*}
        text=${plant#*|}
        cp "$root/src/$file" "$work/src/$file.keep"
        printf '%s\n' "$text" >>"$work/src/$file"
        if ! check "$work" "$qt" | grep -qF "$file: "; then
            echo "not caught: $text in $file"
            failures=$((failures + 1))
        else
            echo "caught: $text in $file"
        fi
        mv "$work/src/$file.keep" "$work/src/$file"
    done
    mkdir "$work/src/newlayer" && echo '// SPDX-License-Identifier: MIT' >"$work/src/newlayer/New.h"
    if ! check "$work" "$qt" | grep -qF "newlayer/New.h: "; then
        echo "not caught: a folder of src/ with no place among the layers"
        failures=$((failures + 1))
    else
        echo "caught: a folder of src/ with no place among the layers"
    fi
    echo "$failures planted faults not caught"
    [ "$failures" -eq 0 ]
}

if [ "${1:-}" = "--self-check" ]; then
    shift
    self_check "$@"
else
    check "$@"
fi
