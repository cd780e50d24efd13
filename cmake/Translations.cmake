# SPDX-License-Identifier: MIT
# The German translation: its Linguist source in translations/, compiled by lrelease beside the
# executable, where a run from the build tree finds it, and installed to <prefix>/share/tippora/translations.
# Debian 12's Qt has no CMake package for its Linguist tools without qt6-tools-dev; lrelease alone will do.
find_program(TIPPORA_LRELEASE lrelease HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
             NO_DEFAULT_PATH REQUIRED)
set(TIPPORA_TRANSLATIONS de)
set(translation_outputs)
foreach(language ${TIPPORA_TRANSLATIONS})
    set(source ${PROJECT_SOURCE_DIR}/translations/tippora_${language}.ts)
    set(compiled $<TARGET_FILE_DIR:tippora>/tippora_${language}.qm)
    set(stamp ${CMAKE_BINARY_DIR}/translations/tippora_${language}.qm)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
        COMMAND ${TIPPORA_LRELEASE} -silent -nounfinished -removeidentical ${source} -qm ${stamp}
        COMMAND ${CMAKE_COMMAND} -E copy ${stamp} ${compiled}
        DEPENDS ${source}
        COMMENT "Compiling the ${language} translation"
        VERBATIM)
    list(APPEND translation_outputs ${stamp})
    install(FILES ${stamp} DESTINATION ${CMAKE_INSTALL_DATADIR}/tippora/translations)
endforeach()
add_custom_target(tippora_translations ALL DEPENDS ${translation_outputs})
add_dependencies(tippora tippora_translations)
