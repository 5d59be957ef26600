// Each family's check against the general check of the same edition, from
// engine_bench's JSON (its medians): the ratio the seismic and the
// shear-torsion checks are held to.
//   node bench/check_ratios.mjs engine_bench.json

import { readFileSync } from "node:fs";

const runs = JSON.parse(readFileSync(process.argv[2], "utf8")).benchmarks;
const medians = runs.filter((run) => run.aggregate_name === "median");
// "BM_RunTorsionCheck/2/1_median" → family BM_RunTorsionCheck, edition 2, kind 1.
const parts = (run) => run.run_name.split("/");
const general = new Map(
  medians.filter((run) => parts(run)[0] === "BM_RunCheck" && parts(run)[2] === "0")
    .map((run) => [parts(run)[1], run.real_time]));
for (const run of medians) {
  const [family, edition] = parts(run);
  if (family !== "BM_RunSeismicCheck" && family !== "BM_RunTorsionCheck") continue;
  const anchor = general.get(edition);
  console.log(`${run.label}: ${run.real_time.toFixed(0)} ns, ${(run.real_time / anchor).toFixed(2)}× ` +
              `the general check by the same edition (${anchor.toFixed(0)} ns)`);
}
