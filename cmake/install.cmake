# Installs the libraries, their headers, the sample engine and the package that find_package(ZUV) reads.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/ZUV)
set(data_folder ${CMAKE_INSTALL_DATADIR}/ZUV)

install(TARGETS ZUVlib Entholib EXPORT ZUVTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/ TYPE INCLUDE)
install(DIRECTORY data/ DESTINATION ${data_folder})

configure_package_config_file(cmake/ZUVConfig.cmake.in package/ZUVConfig.cmake
    INSTALL_DESTINATION ${package_folder} PATH_VARS data_folder)
write_basic_package_version_file(package/ZUVConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(DIRECTORY ${PROJECT_BINARY_DIR}/package/ DESTINATION ${package_folder})
install(EXPORT ZUVTargets NAMESPACE ZUV:: DESTINATION ${package_folder})
