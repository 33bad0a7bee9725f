# Where the modules go, and the Debian package that carries them.
#
#   cmake --install build        the UDF module into Firebird's UDF directory,
#                                the UDR module into the plugins/udr beside it,
#                                the SQL scripts and the docs under share/
#   scripts/package.sh deb       the same as a Debian package (CPack)
#   scripts/package.sh tgz       a tarball for a tree laid out as Firebird's
#                                official Linux tarball installs it, unpacked
#                                into its root: UDF/, plugins/udr/, sql/
#
# An /opt/firebird tree: -DPTBR_FIREBIRD_UDF_DIR=/opt/firebird/UDF
# -DPTBR_FIREBIRD_UDR_DIR=/opt/firebird/plugins/udr.
include(GNUInstallDirs)

find_program(FB_CONFIG fb_config)
set(udf_dir_default /usr/lib/x86_64-linux-gnu/firebird/3.0/UDF)
if(FB_CONFIG)
  execute_process(COMMAND ${FB_CONFIG} --udfdir OUTPUT_VARIABLE udf_dir
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  # Firebird 4's fb_config (Debian 13's) has no --udfdir and prints its usage
  # instead: the UDF directory is then the root's UDF/, beside its plugins/.
  if(NOT IS_ABSOLUTE "${udf_dir}" OR udf_dir MATCHES "[\n ]")
    execute_process(COMMAND ${FB_CONFIG} --pluginsdir OUTPUT_VARIABLE plugins_dir
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(udf_dir "${plugins_dir}" DIRECTORY)
    set(udf_dir ${udf_dir}/UDF)
  endif()
  if(IS_ABSOLUTE "${udf_dir}")
    set(udf_dir_default ${udf_dir})
  endif()
endif()
set(PTBR_FIREBIRD_UDF_DIR ${udf_dir_default} CACHE PATH "Firebird's UDF directory")
get_filename_component(firebird_root ${PTBR_FIREBIRD_UDF_DIR} DIRECTORY)
set(PTBR_FIREBIRD_UDR_DIR ${firebird_root}/plugins/udr CACHE PATH
  "The plugins/udr directory of the same Firebird root")

set(PTBR_PACKAGE_NAME ptbr-udf)
# The tree's tarball, as LEIA-ME.txt names it and CPack writes it.
set(PTBR_TGZ_NAME ${PTBR_PACKAGE_NAME}-${PROJECT_VERSION}-firebird-linux-x86_64)
set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PTBR_PACKAGE_NAME})
set(PTBR_SQL_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/${PTBR_PACKAGE_NAME}/sql)

install(TARGETS ptbr_udf LIBRARY DESTINATION ${PTBR_FIREBIRD_UDF_DIR})
if(PTBR_UDR)
  install(TARGETS ptbr_udr LIBRARY DESTINATION ${PTBR_FIREBIRD_UDR_DIR})
endif()
install(DIRECTORY ${CMAKE_BINARY_DIR}/sql/ DESTINATION ${PTBR_SQL_INSTALL_DIR}
  FILES_MATCHING PATTERN "*.sql" PATTERN "CMakeFiles" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/sql/demo.sql DESTINATION ${PTBR_SQL_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PTBR_DOCS} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Debian keeps the licence as copyright and a changelog in its own format,
# compressed; the project's own changelog goes beside them.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The tree's tarball: its own component, installed only when CPack asks for
# it (cmake --install leaves it out).
install(TARGETS ptbr_udf LIBRARY DESTINATION UDF COMPONENT tree EXCLUDE_FROM_ALL)
if(PTBR_UDR)
  install(TARGETS ptbr_udr LIBRARY DESTINATION plugins/udr COMPONENT tree EXCLUDE_FROM_ALL)
endif()
install(DIRECTORY ${CMAKE_BINARY_DIR}/sql/ DESTINATION sql COMPONENT tree EXCLUDE_FROM_ALL
  FILES_MATCHING PATTERN "*.sql" PATTERN "CMakeFiles" EXCLUDE)
configure_file(${CMAKE_CURRENT_LIST_DIR}/LEIA-ME-linux.txt.in ${CMAKE_BINARY_DIR}/tree/LEIA-ME.txt @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/sql/demo.sql DESTINATION sql COMPONENT tree EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PTBR_DOCS}
  ${CMAKE_BINARY_DIR}/tree/LEIA-ME.txt DESTINATION . COMPONENT tree EXCLUDE_FROM_ALL)
# Each generator takes its own component (cpack_generators.cmake.in).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_generators.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_generators.cmake.in ${CMAKE_BINARY_DIR}/cpack_generators.cmake @ONLY)

set(CPACK_PACKAGE_CONTACT "ptbr_udf developers <ptbr-udf@users.noreply.github.com>")
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.Debian.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND ${GZIP} -9 -n -f -k ${CMAKE_BINARY_DIR}/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/changelog VERBATIM)
add_custom_target(ptbr_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME ${PTBR_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ptbr_udf")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Portuguese text and number functions for Firebird (UDF and UDR)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Seven SQL functions for Portuguese-language data in Firebird databases:
tirar_acento (upper case without Portuguese accents), trim_all, str, mid,
lower_case, val and formatar_valor (cut to whole cents, never rounded).

Two editions over the same code: a legacy UDF module for Firebird's UDF
directory (needs UdfAccess = Restrict UDF in firebird.conf) and a UDR module
for plugins/udr (needs no setting). The SQL scripts that declare them, and a
guide in Portuguese, are in /usr/share/ptbr-udf and /usr/share/doc/ptbr-udf.
The package never changes firebird.conf.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION database)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A package per Debian release, for that release's own Firebird (the series
# its root is named by: 3.0 on Debian 12, 4.0 on 13), its version and file
# name saying the release: ptbr-udf_1.2.0+deb13_amd64.deb.
if(firebird_root MATCHES "^/usr/lib/x86_64-linux-gnu/firebird/([0-9]+\\.[0-9]+)$")
  set(firebird_series ${CMAKE_MATCH_1})
  file(STRINGS /etc/os-release debian_release REGEX "^VERSION_ID=")
  string(REGEX REPLACE "^VERSION_ID=\"?([0-9]+)\"?$" "\\1" debian_release "${debian_release}")
  set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION}+deb${debian_release})
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "firebird${firebird_series}-server-core")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "firebird${firebird_series}-server")
endif()
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/ptbr-udf/ptbr_udf")
set(CPACK_STRIP_FILES ON)
include(CPack)
