; The notification test event (match key "QZTTest"): answered with a finding, so that a
; test event travels the whole way to the notifications.

(defmodule mdKRS_QZTTest (import mdOrVEL ?ALL))

(defrule mdKRS_QZTTest::Enroll
  (ORVEL ENROLLMENT FILENAME ?file)
  =>
  (make-instance of clKRS_Errlog
    (FileName ?file)
    (ModuleName mdKRS_QZTTest)
    (Priority 5)
    (Interests "QZTTest")))

(defrule mdKRS_QZTTest::TestEvent
  (ORVEL INFERENCE)
  (object (is-a clsENT_Errlog) (ObjectID ?event) (MatchKeys $? "QZTTest" $?))
  =>
  (make-instance of clsRPT_Errlog
    (TheoryID "TEST-0001")
    (BriefDescription "Test event")
    (FullDescription "A test event was received. Notifications work.")
    (EntityType "Test")
    (EntityName (str-cat ?event))
    (SourceRule "mdKRS_QZTTest::TestEvent"))
  (bind ?*NewRpt* 1))
