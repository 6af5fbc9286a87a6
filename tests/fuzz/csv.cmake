# libFuzzer target for the CSV reader and the list import on it:
#   build/fuzz/bin/fuzz_csv_read -dict=tests/fuzz/csv.dict -max_total_time=60 corpus/ tests/fuzz/seeds/csv/
kw_fuzz_copy(cutstats)
target_link_libraries(cutstats_fuzz PUBLIC contract kw_platform_fuzz)
kw_fuzz_copy(csv_core)
target_link_libraries(csv_core_fuzz PUBLIC contract vorntask_fuzz cutstats_fuzz kw_platform_fuzz PkgConfig::XLSXWRITER)

add_executable(fuzz_csv_read fuzz_csv_read.cpp)
target_compile_options(fuzz_csv_read PRIVATE -fsanitize=fuzzer,${KW_FUZZ_SANITIZERS} -fno-omit-frame-pointer)
target_link_options(fuzz_csv_read PRIVATE -fsanitize=fuzzer,${KW_FUZZ_SANITIZERS})
target_link_libraries(fuzz_csv_read PRIVATE csv_core_fuzz)
