; A rule set of Marlet's tests (match key "MARLET_TEST"): one finding per event, and a no-fault report
; that the program must leave out.

(defmodule mdKRS_MarletTest (import mdOrVEL ?ALL))

(defrule mdKRS_MarletTest::Enroll
  (ORVEL ENROLLMENT FILENAME ?file)
  =>
  (make-instance of clKRS_Errlog
    (FileName ?file)
    (ModuleName mdKRS_MarletTest)
    (Priority 5)
    (Interests "MARLET_TEST")))

(defrule mdKRS_MarletTest::Finding
  (ORVEL INFERENCE)
  (object (is-a clsENT_Errlog) (ObjectID ?event) (MatchKeys $? "MARLET_TEST" $?))
  =>
  (make-instance of clsRPT_Errlog
    (TheoryID "MT-0001")
    (BriefDescription "Marlet test")
    (FullDescription "A Marlet test event was analysed.")
    (EntityType "Test")
    (EntityName (str-cat ?event))
    (SourceRule "mdKRS_MarletTest::Finding"))
  (make-instance of clRPT_NoFault (SourceRule "mdKRS_MarletTest::Finding"))
  (bind ?*NewRpt* 1))
