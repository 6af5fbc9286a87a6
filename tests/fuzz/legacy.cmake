# libFuzzer target for the .cut reader:
#   build/fuzz/bin/fuzz_cut_read -max_total_time=60 corpus/
# with a corpus seeded by a few exported .cut files.
kw_fuzz_copy(legacy_core)
target_link_libraries(legacy_core_fuzz PUBLIC contract vorntask_fuzz kw_platform_fuzz)

add_executable(fuzz_cut_read fuzz_cut_read.cpp)
target_compile_options(fuzz_cut_read PRIVATE -fsanitize=fuzzer,${KW_FUZZ_SANITIZERS} -fno-omit-frame-pointer)
target_link_options(fuzz_cut_read PRIVATE -fsanitize=fuzzer,${KW_FUZZ_SANITIZERS})
target_link_libraries(fuzz_cut_read PRIVATE legacy_core_fuzz)
