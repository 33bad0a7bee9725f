// Sixteen threads calling all seven entry points at once, half of them under
// an ISO 8859-1 locale of their own (uselocale), each result checked against
// the reference computed beforehand. Built with ThreadSanitizer, a data race
// anywhere in the calls fails the run; in any build, a result that depends on
// what another thread is doing fails the check.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "naive_reference.h"
#include "udf_module.h"

namespace ptbr_test {
namespace {

constexpr int thread_count = 16;
constexpr int rounds = 2000;

struct Case {
    std::string text;
    std::int16_t start, end;
    double number;
    std::int32_t factor;
    naive::Text folded_c, folded_latin1, trimmed, cut, lowered;
    double value, truncated;
};

std::vector<Case> make_cases(locale_t latin1) {
    const char* texts[] = {"S\xE3o Paulo", "  Jo\xE3o   da  Silva  ", "M\xFCller \xD1\x61nd\xFA",
                           "", "   ", "A\xC7\xC3O e rea\xE7\xE3o \xE0 vista, 1500 unidades"};
    std::vector<Case> cases;
    for (int k = 0; k < 6; ++k) {
        Case c;
        c.text = texts[k];
        for (int repeat = 0; repeat < k; ++repeat) c.text += c.text;  // some past 16 bytes
        c.start = static_cast<std::int16_t>(k);
        c.end = static_cast<std::int16_t>(3 * k + 2);
        c.number = 1.239 * (k - 2) * 1000.0;
        c.factor = k == 3 ? 0 : 100 / (k + 1);
        c.folded_c = naive::tirar_acento(c.text);
        const locale_t before = uselocale(latin1);
        c.folded_latin1 = naive::tirar_acento(c.text);
        uselocale(before);
        c.trimmed = naive::trim_all(c.text);
        c.cut = naive::mid(c.text, c.start, c.end);
        c.lowered = naive::lower_case(c.text);
        c.value = naive::val(c.number);
        c.truncated = naive::formatar_valor(c.number, c.factor);
        cases.push_back(c);
    }
    return cases;
}

// Frees each result as the engine does; the module's blocks come from
// libib_util.so's ib_util_malloc, which is malloc.
naive::Text take(char* block) {
    if (block == nullptr) return std::nullopt;
    std::string s(block);
    std::free(block);
    return s;
}

bool same(double a, double b) { return (a != a && b != b) || a == b; }

TEST(Threads, SixteenThreadsCallEveryFunctionAtOnce) {
    setenv("LOCPATH", PTBR_TEST_LOCPATH, 1);
    const locale_t latin1 = newlocale(LC_CTYPE_MASK, "pt_BR.ISO-8859-1", nullptr);
    ASSERT_NE(latin1, nullptr) << "pt_BR.ISO-8859-1 is not in " PTBR_TEST_LOCPATH;
    const auto cases = make_cases(latin1);
    const auto& udf = UdfModule::get();
    std::vector<int> failures(thread_count, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t) {
        threads.emplace_back([&, t] {
            const bool in_latin1 = t % 2 == 1;
            if (in_latin1) uselocale(latin1);
            int& failed = failures[t];
            for (int round = 0; round < rounds; ++round) {
                for (const Case& c : cases) {
                    const char* text = c.text.c_str();
                    failed += take(udf.str(text)) != c.text;
                    failed += take(udf.tirar_acento(text)) !=
                              (in_latin1 ? c.folded_latin1 : c.folded_c);
                    failed += take(udf.trim_all(text)) != c.trimmed;
                    failed += take(udf.mid(text, &c.start, &c.end)) != c.cut;
                    failed += take(udf.lower_case(text)) != c.lowered;
                    failed += !same(udf.val(&c.number), c.value);
                    double number = c.number;
                    failed += !same(udf.formatar_valor(&number, &c.factor), c.truncated);
                }
            }
            if (in_latin1) uselocale(LC_GLOBAL_LOCALE);
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < thread_count; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
    freelocale(latin1);
}

}  // namespace
}  // namespace ptbr_test
